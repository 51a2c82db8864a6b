// Twenty stations at once in the engine, rendered as an export renders, with noise and
// fading: each one's text read back from the sound band-passed at its pitch, the one whose
// pitch and speed change mid-text too.
#include "station_chorus.h"

#include "band/sound_engine.h"
#include "band/station_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace tonewick::band;
using tonewick::analysis::ChorusStation;

constexpr double kRate = 48000.0;

TEST(StationChorus, EveryStationsTextReadsBackFromItsOwnPitch) {
    EngineSetup setup;
    setup.band = tonewick::analysis::chorusBand();
    setup.seed = 11;
    SoundEngine engine(setup);
    engine.setRunActive(true);
    const std::vector<ChorusStation> stations = tonewick::analysis::twentyStations();
    std::vector<std::shared_ptr<const StationText>> texts;
    std::vector<std::int64_t> starts;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        Command add;
        add.kind = Command::Kind::AddStation;
        add.station = static_cast<std::uint8_t>(i);
        add.setup = {
            stations[i].pitchHz, stations[i].levelDb, stations[i].wpm, stations[i].fading, 5.0,
            stations[i].seed};
        ASSERT_TRUE(engine.schedule(add));
        texts.push_back(StationText::encode(stations[i].text));
        Command send = add;
        send.kind = Command::Kind::SendText;
        send.text = texts.back().get();
        send.frame = 4800 + 211 * static_cast<std::int64_t>(i);
        starts.push_back(send.frame);
        ASSERT_TRUE(engine.schedule(send));
    }
    const std::size_t changed = tonewick::analysis::kChanged;
    const auto changeFrame =
        starts[changed] + std::llround(tonewick::analysis::changeAtTicks() *
                                       StationKeying::framesPerTick(kRate, stations[changed].wpm));
    for (const auto& [kind, value] :
         {std::pair{Command::Kind::StationPitch, tonewick::analysis::kChangedPitchHz},
          std::pair{Command::Kind::StationSpeed, tonewick::analysis::kChangedWpm}}) {
        Command change;
        change.kind = kind;
        change.station = static_cast<std::uint8_t>(changed);
        change.value = value;
        change.frame = changeFrame;
        ASSERT_TRUE(engine.schedule(change));
    }
    std::vector<float> left(static_cast<std::size_t>(kRate * 18), 0.0F);
    std::vector<float> right(left.size(), 0.0F);
    engine.process(left.data(), right.data(), static_cast<int>(left.size()));
    int finished = 0;
    while (const auto report = engine.reports().front()) {
        finished += report->finished ? 1 : 0;
        engine.reports().pop();
    }
    EXPECT_EQ(finished, 20) << "every text ends within the recording";
    for (std::size_t i = 0; i < stations.size(); ++i) {
        EXPECT_EQ(tonewick::analysis::readStation(left, kRate, stations[i], i), stations[i].text)
            << "station " << i << " at " << stations[i].pitchHz << " Hz, " << stations[i].wpm
            << " WPM";
    }
}

} // namespace

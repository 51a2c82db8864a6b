// The audio thread's rule, checked where it runs: once the engine is made, processing,
// every station command and every report allocate nothing (the replaced operator new counts
// what this thread asks for while the count is on).
#include "band/sound_engine.h"
#include "band/station_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
thread_local bool counting = false;
thread_local int allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace tonewick::band;

TEST(SoundEngineOnTheAudioThread, AllocatesNothingWhileTwentyStationsSoundAndChange) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    setup.band = {true, 10, 2400, Fading::Fast, Intensity::Heavy, Intensity::Heavy};
    setup.seed = 5;
    SoundEngine engine(setup);
    engine.setRunActive(true);
    const auto text = StationText::encode("CQ CQ DE K1ABC K1ABC K");
    std::vector<float> left(256);
    std::vector<float> right(256);
    counting = true;
    for (int station = 0; station < 20; ++station) {
        Command add;
        add.kind = Command::Kind::AddStation;
        add.station = static_cast<std::uint8_t>(station);
        add.setup.wpm = 12.0 + station * 1.7;
        add.setup.pitchHz = 300.0 + station * 30.0;
        add.setup.fading = static_cast<Fading>(station % 4);
        add.setup.seed = static_cast<std::uint64_t>(station + 1);
        engine.schedule(add);
        Command send = add;
        send.kind = Command::Kind::SendText;
        send.text = text.get();
        send.frame = station * 100;
        engine.schedule(send);
    }
    for (int block = 0; block < 48000 * 20 / 256; ++block) {
        if (block == 500) {
            Command pitch;
            pitch.kind = Command::Kind::StationPitch;
            pitch.value = 555.0;
            pitch.frame = engine.position() + 17;
            engine.schedule(pitch);
            engine.keyDown();
        }
        engine.process(left.data(), right.data(), 256);
        while (engine.reports().front()) {
            engine.reports().pop();
        }
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
}

} // namespace

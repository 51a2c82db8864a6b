// Twenty stations at once through the whole road a window takes (the session, the engine,
// the player, the output), on a JACK server of the test's own: through the JACK MIDI output
// each station's text reads back from its own channel, every element to the frame; through
// the built-in synthesizer (FluidSynth's JACK driver) each one reads back from the sound
// band-passed at its pitch, over noise that runs on while the operator's pitch moves. One
// station changes pitch and speed mid-text in both. Every end (Stop, another output, the
// program's end) leaves no station's note sounding on the port.
#include "station_chorus.h"

#include "band/station_keying.h"
#include "band/station_text.h"
#include "morse/spacing.h"
#include "playback/jack_midi_output.h"
#include "playback/playback_engine.h"
#include "playback/rtmidi_output.h"
#include "playback/synth_output.h"
#include "session/playback_session.h"
#include "support/jack_audio_recorder.h"
#include "support/jack_midi_recorder.h"
#include "support/jack_server.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tonewick;
using analysis::ChorusStation;
using session::PlaybackSession;
using session::StationId;
using tonewick::testing::ReceivedEvent;

constexpr int kWaitMs = 60000;
constexpr double kRate = 48000.0;
constexpr std::int64_t kStaggerNs = 4'400'000; // each station a few milliseconds after the last

playback::StationProfile profileOf(const ChorusStation& station) {
    playback::StationProfile profile;
    profile.pitchHz = station.pitchHz;
    profile.levelDb = station.levelDb;
    profile.wpm = station.wpm;
    profile.fading = station.fading;
    profile.seed = station.seed == 0 ? 1 : station.seed;
    return profile;
}

std::int64_t ticksNs(std::int64_t ticks, double wpm) {
    return std::llround(ticks * morse::characterWpm(1.0) / wpm * 1e6);
}

// Sends the twenty texts through @p session and changes one station's pitch and speed at
// the middle of its second word gap; true once every text has ended, finished.
struct Chorus {
    explicit Chorus(PlaybackSession& session)
        : session(session), ended(&session, &PlaybackSession::stationTextEnded) {}

    bool sound(const std::function<void()>& meanwhile = [] {}) {
        const auto stations = analysis::twentyStations();
        for (const ChorusStation& station : stations) {
            ids.push_back(session.addStation(profileOf(station)));
        }
        const std::int64_t start = playback::steadyNowNs() + 300'000'000;
        for (std::size_t i = 0; i < stations.size(); ++i) {
            session.sendStationText(ids[i], stations[i].text,
                                    start + static_cast<std::int64_t>(i) * kStaggerNs);
        }
        const std::size_t changed = analysis::kChanged;
        const std::int64_t changeAt = start + static_cast<std::int64_t>(changed) * kStaggerNs +
                                      ticksNs(analysis::changeAtTicks(), stations[changed].wpm);
        session.setStationPitch(ids[changed], analysis::kChangedPitchHz, changeAt);
        session.setStationSpeed(ids[changed], analysis::kChangedWpm, changeAt);
        meanwhile();
        return QTest::qWaitFor([this] { return ended.count() >= 20; }, kWaitMs);
    }
    int finished() const {
        return static_cast<int>(std::count_if(
            ended.begin(), ended.end(), [](const QList<QVariant>& e) { return e.at(2).toBool(); }));
    }

    PlaybackSession& session;
    QSignalSpy ended;
    std::vector<StationId> ids;
};

class StationVoices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.waitUntilReady(std::chrono::seconds(30))) << server.failure();
    }

    tonewick::testing::JackServer server{256};
};

// The frames of each station's notes: channel 2 + its index modulo 15, and where two share
// a channel, their notes tell them apart.
std::vector<std::pair<bool, std::int64_t>> edgesOf(const std::vector<ReceivedEvent>& events,
                                                   int channel, const std::set<int>& notes) {
    std::vector<std::pair<bool, std::int64_t>> edges;
    std::uint32_t first = 0;
    bool started = false;
    for (const ReceivedEvent& event : events) {
        if (event.bytes.size() == 3 && event.bytes[0] == (0x90 | channel) &&
            notes.count(event.bytes[1]) > 0) {
            if (!started) {
                first = event.frame;
                started = true;
            }
            edges.emplace_back(event.bytes[2] != 0, static_cast<std::int32_t>(event.frame - first));
        }
    }
    return edges;
}

int noteOf(double pitchHz) {
    return static_cast<int>(std::lround(69.0 + 12.0 * std::log2(pitchHz / 440.0)));
}

TEST_F(StationVoices, TwentyAtOnceReadBackFromTheirOwnChannelsOfAJackPortToTheFrame) {
    tonewick::testing::JackMidiRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    playback::OutputChoice port{playback::OutputChoice::Kind::MidiPort, "JACK", recorder.portName(),
                                recorder.portName() + " (JACK)"};
    playback::PlaybackEngine engine(std::make_unique<playback::JackMidiOutput>(port));
    PlaybackSession session(engine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.connected(); }, kWaitMs));
    Chorus chorus(session);
    ASSERT_TRUE(chorus.sound()) << "not every text ended; the server said:\n" << server.log();
    EXPECT_EQ(chorus.finished(), 20);
    QTest::qWait(100);
    const auto events = recorder.events();
    for (const ReceivedEvent& event : events) {
        // Channel 1 is the operator's: it has the player's instrument and nothing else.
        ASSERT_TRUE((event.bytes[0] & 0x0F) != 0 || event.bytes[0] == 0xC0)
            << "a station's message on the operator's channel 1";
    }

    const auto stations = analysis::twentyStations();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const int channel = 1 + static_cast<int>(i % 15);
        std::set<int> notes{noteOf(stations[i].pitchHz)};
        if (i == analysis::kChanged) {
            notes.insert(noteOf(analysis::kChangedPitchHz));
        }
        const auto edges = edgesOf(events, channel, notes);
        ASSERT_FALSE(edges.empty()) << "station " << i;
        // Every run a whole number of ticks at its speed, to the frame; the change falls in
        // the middle of a word gap, whose length is of both speeds.
        std::vector<std::pair<bool, int>> runs;
        double perTick = band::StationKeying::framesPerTick(kRate, stations[i].wpm);
        std::int64_t ticksSoFar = 0;
        for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
            const auto frames = static_cast<double>(edges[e + 1].second - edges[e].second);
            const bool tone = edges[e].first;
            const bool straddles =
                i == analysis::kChanged && !tone && ticksSoFar < analysis::changeAtTicks() &&
                ticksSoFar + std::lround(frames / perTick) > analysis::changeAtTicks();
            const int ticks = static_cast<int>(std::lround(frames / perTick));
            if (!straddles) {
                EXPECT_NEAR(frames, ticks * perTick, 1.0) << "station " << i << ", run " << e;
            } else {
                perTick = band::StationKeying::framesPerTick(kRate, analysis::kChangedWpm);
            }
            ticksSoFar += ticks;
            runs.emplace_back(tone, straddles ? 22 : ticks);
        }
        runs.emplace_back(edges.back().first, 1);
        EXPECT_EQ(analysis::readTickRuns(runs), stations[i].text) << "station " << i;
    }
    // Fading as Expression on the fading stations' channels only.
    for (std::size_t i = 0; i < 15; ++i) {
        const auto channel = static_cast<unsigned char>(1 + i);
        const bool fades =
            stations[i].fading != band::Fading::Off ||
            (i + 15 < stations.size() && stations[i + 15].fading != band::Fading::Off);
        const auto expressions =
            std::count_if(events.begin(), events.end(), [&](const ReceivedEvent& e) {
                return e.bytes.size() == 3 && e.bytes[0] == (0xB0 | channel) && e.bytes[1] == 11;
            });
        EXPECT_EQ(expressions > 0, fades) << "channel " << i + 2;
    }
}

// Through RtMidi (its JACK API here, to the recorder's port) the stations have a thread of
// their own: each on its channel, every run within a millisecond of its ticks, and closing
// the output ends every note.
TEST_F(StationVoices, ThroughRtMidiEachStationReadsBackFromItsChannel) {
    tonewick::testing::JackMidiRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    playback::OutputChoice port{playback::OutputChoice::Kind::MidiPort, "JACK", recorder.portName(),
                                recorder.portName() + " (JACK)"};
    auto engine =
        std::make_unique<playback::PlaybackEngine>(std::make_unique<playback::RtMidiOutput>(port));
    PlaybackSession session(*engine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.connected(); }, kWaitMs));
    const std::vector<std::pair<double, std::string>> stations{
        {18.0, "CQ DE K1ABC"}, {25.0, "TEST W2XYZ"}, {32.0, "DE N3QQ K"}};
    Chorus waiting(session);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        playback::StationProfile profile;
        profile.wpm = stations[i].first;
        profile.pitchHz = 500.0 + 100.0 * static_cast<double>(i);
        session.sendStationText(session.addStation(profile), stations[i].second);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.ended.count() >= 3; }, kWaitMs));
    engine.reset();
    const auto events = recorder.events();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const auto edges = edgesOf(events, 1 + static_cast<int>(i),
                                   {noteOf(500.0 + 100.0 * static_cast<double>(i))});
        ASSERT_FALSE(edges.empty()) << "station " << i;
        const double perTick = band::StationKeying::framesPerTick(kRate, stations[i].first);
        std::vector<std::pair<bool, int>> runs;
        for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
            const auto frames = static_cast<double>(edges[e + 1].second - edges[e].second);
            const int ticks = static_cast<int>(std::lround(frames / perTick));
            EXPECT_NEAR(frames, ticks * perTick, 48.0 + 256.0) << "station " << i << ", run " << e;
            runs.emplace_back(edges[e].first, ticks);
        }
        runs.emplace_back(edges.back().first, 1);
        EXPECT_EQ(analysis::readTickRuns(runs), stations[i].second) << "station " << i;
        EXPECT_FALSE(edges.back().first) << "station " << i << ": its note was left on";
    }
}

// What remains sounding when the output ends: nothing. Stop, another output and the engine's
// end each come while every station sounds a long dah.
struct EndCase {
    const char* name;
    int how; ///< 0 Stop, 1 another output, 2 the engine goes
};

class StationNoteEnd : public StationVoices, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StationNoteEnd, LeavesNoStationNoteSoundingOnThePort) {
    tonewick::testing::JackMidiRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    playback::OutputChoice port{playback::OutputChoice::Kind::MidiPort, "JACK", recorder.portName(),
                                recorder.portName() + " (JACK)"};
    auto engine = std::make_unique<playback::PlaybackEngine>(
        std::make_unique<playback::JackMidiOutput>(port));
    auto session = std::make_unique<PlaybackSession>(*engine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.connected(); }, kWaitMs));
    playback::StationProfile profile;
    profile.wpm = 5.0;
    for (int i = 0; i < 20; ++i) {
        profile.pitchHz = 400.0 + 20.0 * i;
        session->sendStationText(session->addStation(profile), "TTTT");
    }
    const auto soundingNotes = [&] {
        std::map<std::pair<int, int>, bool> on;
        for (const ReceivedEvent& event : recorder.events()) {
            if (event.bytes.size() == 3 && (event.bytes[0] & 0xF0) == 0x90) {
                on[{event.bytes[0], event.bytes[1]}] = event.bytes[2] != 0;
            }
        }
        return std::count_if(on.begin(), on.end(), [](const auto& n) { return n.second; });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return soundingNotes() == 20; }, kWaitMs));
    QSignalSpy ended(session.get(), &PlaybackSession::stationTextEnded);
    switch (GetParam().how) {
    case 0:
        session->stop();
        break;
    case 1:
        engine->selectOutput(playback::OutputChoice{});
        break;
    default:
        session.reset();
        engine.reset();
        break;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return soundingNotes() == 0; }, 5000))
        << soundingNotes() << " notes still on";
    if (session) {
        // Every text is told ended, unfinished: a window waiting for one never waits on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 20; }, 5000)) << ended.count();
        for (const QList<QVariant>& end : ended) {
            EXPECT_FALSE(end.at(2).toBool());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, StationNoteEnd,
                         ::testing::Values(EndCase{"Stop", 0}, EndCase{"AnotherOutput", 1},
                                           EndCase{"ProgramEnd", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The built-in synthesizer through a JACK server, recorded from its own port.
std::unique_ptr<playback::SynthOutput> synthOnJack() {
    playback::SynthSettings settings;
    settings.audioDrivers = {"jack"};
    settings.jackServerRunning = [] { return true; };
    return std::make_unique<playback::SynthOutput>(std::move(settings));
}

playback::SoundSettings bandSound() {
    playback::SoundSettings sound;
    sound.band = analysis::chorusBand();
    return sound;
}

// A run of silence: the band sounds through it, and nothing of the operator's.
morse::SharedScript silence(int ticks) {
    return std::make_shared<const std::string>(std::string(static_cast<std::size_t>(ticks), ' ') +
                                               "f");
}

// The least power of the noise in any window of @p window frames (stepping by a 24th of it)
// against the median: the band started again would fade in from nothing over 10 ms.
double quietestPowerShare(const std::vector<float>& power, std::size_t from, std::size_t to,
                          std::size_t window) {
    std::vector<double> windows;
    const std::size_t step = std::max<std::size_t>(1, window / 24);
    for (std::size_t at = from; at + window <= to; at += step) {
        double sum = 0.0;
        for (std::size_t n = at; n < at + window; ++n) {
            sum += power[n];
        }
        windows.push_back(sum);
    }
    std::sort(windows.begin(), windows.end());
    return windows.front() / windows[windows.size() / 2];
}

std::vector<float> squared(std::vector<float> samples) {
    for (float& sample : samples) {
        sample *= sample;
    }
    return samples;
}

class SynthStations : public StationVoices {
protected:
    void SetUp() override {
        StationVoices::SetUp();
        recorder = std::make_unique<tonewick::testing::JackAudioRecorder>(80.0);
        ASSERT_TRUE(recorder->ok());
        engine = std::make_unique<playback::PlaybackEngine>(synthOnJack());
        session = std::make_unique<PlaybackSession>(*engine);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->connectFrom("^Tonewick"); }, kWaitMs));
        engine->setSound(bandSound());
        recorder->start();
        session->playScript(silence(3000)); // 30 s of band at 10 ms ticks
        QTest::qWait(500);
    }
    void TearDown() override {
        session.reset();
        engine.reset();
    }
    std::vector<float> recordingTill(int ms) {
        QTest::qWait(ms);
        recorder->stop();
        return recorder->samples();
    }

    std::unique_ptr<tonewick::testing::JackAudioRecorder> recorder;
    std::unique_ptr<playback::PlaybackEngine> engine;
    std::unique_ptr<PlaybackSession> session;
};

// A sprint item's pitch, as the sprint window asks for it: the user's sound with the tone
// moved. The band's noise runs on through every move.
TEST_F(SynthStations, APitchPerItemLeavesTheBandRunning) {
    playback::SoundSettings sound = bandSound();
    for (int item = 0; item < 6; ++item) {
        sound.tone.pitchHz = 600 + 40 * (item % 3);
        engine->setSound(sound);
        QTest::qWait(300);
    }
    const std::vector<float> samples = recordingTill(200);
    ASSERT_GT(samples.size(), 48'000U);
    const std::size_t from = 24'000; // after the band came in
    // 3 ms of noise 2.4 kHz wide never falls under a tenth of its usual power by chance; the
    // band made anew comes in from nothing.
    EXPECT_GT(quietestPowerShare(squared(samples), from, samples.size() - 4'800, 144), 0.1)
        << "the noise fell away: the band started again";
}

TEST_F(SynthStations, TwentyAtOnceReadBackFromTheSoundAtTheirPitches) {
    Chorus chorus(*session);
    ASSERT_TRUE(chorus.sound([&] {
        playback::SoundSettings sound = bandSound();
        sound.tone.pitchHz = 640; // the operator's pitch moves meanwhile
        engine->setSound(sound);
    }));
    EXPECT_EQ(chorus.finished(), 20);
    const std::vector<float> samples = recordingTill(300);
    const auto stations = analysis::twentyStations();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        EXPECT_EQ(analysis::readStation(samples, kRate, stations[i], i), stations[i].text)
            << "station " << i << " at " << stations[i].pitchHz << " Hz, " << stations[i].wpm
            << " WPM";
    }
    // The noise above the stations, 1,350 to 2,450 Hz, in 5 ms windows, never falls away
    // (a band started again is told apart more finely where nothing else sounds, in
    // APitchPerItemLeavesTheBandRunning).
    const std::vector<float> above = squared(analysis::envelopeAt(samples, kRate, 1900.0, 550.0));
    EXPECT_GT(quietestPowerShare(above, 24'000, samples.size() - 4'800, 240), 0.05)
        << "the noise fell away";
}

} // namespace

// The renderer as an audio driver uses it: buffers asked for at given instants of a stand-in
// clock, messages posted in between. Whatever the rhythm of the driver, two notes must sound
// as far apart as they were sent.
#include "playback/timed_renderer.h"

#include "band/sound_engine.h"
#include "band/station_text.h"
#include "morse_reading.h"

#include "morse/morse_table.h"
#include "note_decoder.h"
#include "playback/midi_output.h"
#include "playback/recording_output.h"
#include "playback/synth_environment.h"
#include "tone_analysis.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

namespace midi = tonewick::playback::midi;
using tonewick::playback::TimedRenderer;

constexpr double kRate = 48000.0;
constexpr int kFrames = 256;
constexpr std::int64_t kPeriodNs = 5'333'333;

std::int64_t virtualNowNs = 0;
std::int64_t virtualClock() {
    return virtualNowNs;
}

struct Message {
    std::int64_t sentNs;
    std::uint32_t message;
};

class RendererDriver : public ::testing::Test {
protected:
    void SetUp() override {
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kRate);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        synth = new_fluid_synth(settings);
        const std::string soundfont = tonewick::playback::firstExistingFile(
            tonewick::playback::soundfontCandidates(settings));
        ASSERT_NE(fluid_synth_sfload(synth, soundfont.c_str(), 1), FLUID_FAILED);
        fluid_synth_program_change(synth, 0, 80);
    }
    void TearDown() override {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    // Renders @p buffers buffers, buffer b asked for at askedAtNs(b), posting each message
    // once the clock has passed its sending. The left channel.
    std::vector<float> drive(const std::function<std::int64_t(int)>& askedAtNs, int buffers,
                             const std::vector<Message>& messages,
                             std::unique_ptr<tonewick::band::SoundEngine> engine = nullptr) {
        TimedRenderer renderer(synth, &virtualClock);
        if (engine) {
            renderer.setSoundEngine(std::move(engine));
        }
        std::vector<float> left(kFrames);
        std::vector<float> right(kFrames);
        std::vector<float> recorded;
        std::size_t next = 0;
        for (int buffer = 0; buffer < buffers; ++buffer) {
            virtualNowNs = askedAtNs(buffer);
            for (; next < messages.size() && messages[next].sentNs <= virtualNowNs; ++next) {
                EXPECT_TRUE(renderer.post(messages[next].message, messages[next].sentNs));
            }
            std::fill(left.begin(), left.end(), 0.0F);
            std::fill(right.begin(), right.end(), 0.0F);
            float* out[] = {left.data(), right.data()};
            EXPECT_EQ(TimedRenderer::render(&renderer, kFrames, 0, nullptr, 2, out), FLUID_OK);
            recorded.insert(recorded.end(), left.begin(), left.end());
        }
        return recorded;
    }

    static std::vector<tonewick::analysis::ToneRun> tones(const std::vector<float>& samples) {
        return tonewick::analysis::findToneRuns(samples, 0.5F * tonewick::analysis::peak(samples),
                                                480);
    }

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};

// When the stream may rest: only once nothing is queued, no note is on, no run is active
// and the frames just rendered were silent, so an instrument's release, the click-free
// tone's last edge and the band's fade all end before the sound stops being rendered.
struct QuietCase {
    const char* name;
    bool clickFree;
    bool inRun;
};

class RendererQuiet : public RendererDriver, public ::testing::WithParamInterface<QuietCase> {
protected:
    // Renders buffers until the renderer says it may rest; the buffers that took, or -1.
    int buffersUntilIdle(TimedRenderer& renderer, int limit) {
        std::vector<float> left(kFrames);
        std::vector<float> right(kFrames);
        for (int buffer = 0; buffer < limit; ++buffer) {
            virtualNowNs += kPeriodNs;
            std::fill(left.begin(), left.end(), 0.0F);
            std::fill(right.begin(), right.end(), 0.0F);
            float* out[] = {left.data(), right.data()};
            TimedRenderer::render(&renderer, kFrames, 0, nullptr, 2, out);
            heard = heard || tonewick::analysis::peak(left) > 0.01F;
            if (TimedRenderer::idle(&renderer, kQuietFrames)) {
                return buffer;
            }
        }
        return -1;
    }

    static constexpr int kQuietFrames = 2048;
    bool heard = false;
};

TEST_P(RendererQuiet, RestsOnlyOnceEverythingHasEnded) {
    virtualNowNs = 0;
    TimedRenderer renderer(synth, &virtualClock);
    if (GetParam().clickFree) {
        tonewick::band::EngineSetup setup;
        setup.clickFreeTone = true;
        setup.band.noise = true; // noise in a run, so the run's end must fade out first
        setup.band.snrDb = 10;
        renderer.setSoundEngine(std::make_unique<tonewick::band::SoundEngine>(setup));
    }
    EXPECT_GE(buffersUntilIdle(renderer, 40), kQuietFrames / kFrames - 1)
        << "silence from the start";
    if (GetParam().inRun) {
        renderer.post(TimedRenderer::kRunStarts, virtualNowNs);
    }
    renderer.post(midi::kNoteOn, virtualNowNs);
    EXPECT_EQ(buffersUntilIdle(renderer, 40), -1) << "rested while the note sounded";
    EXPECT_TRUE(heard);
    renderer.post(midi::kNoteOff, virtualNowNs);
    if (GetParam().inRun) {
        EXPECT_EQ(buffersUntilIdle(renderer, 40), -1) << "rested while the run went on";
        renderer.post(TimedRenderer::kRunEnds, virtualNowNs);
    }
    heard = false;
    const int tail = buffersUntilIdle(renderer, 200);
    ASSERT_GE(tail, 0) << "never rested after the sound ended";
    // Not before the quiet frames asked for have been rendered after the last sound.
    EXPECT_GE(tail, kQuietFrames / kFrames - 1);
}

INSTANTIATE_TEST_SUITE_P(Sounds, RendererQuiet,
                         ::testing::Values(QuietCase{"SynthesizerNote", false, false},
                                           QuietCase{"ClickFreeTone", true, false},
                                           QuietCase{"ClickFreeToneInABandRun", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A keyed tone (postImmediate) starts on the first sample of the next buffer rendered, not
// the period and guard after its sending that keeps a script's notes on time; its key-up
// keeps its distance from the key-down, so the element keeps its length.
TEST_F(RendererDriver, AKeyedToneStartsWithTheNextBufferAndKeepsItsLength) {
    virtualNowNs = 0;
    TimedRenderer renderer(synth, &virtualClock);
    std::vector<float> left(kFrames);
    std::vector<float> right(kFrames);
    std::vector<float> recorded;
    const std::int64_t downNs = 20 * kPeriodNs + kPeriodNs / 3;
    const std::int64_t upNs = downNs + 40'000'000;
    bool down = false;
    bool up = false;
    for (int buffer = 0; buffer < 60; ++buffer) {
        virtualNowNs = buffer * kPeriodNs;
        if (!down && virtualNowNs >= downNs) {
            down = renderer.postImmediate(midi::kNoteOn, downNs);
        }
        if (!up && virtualNowNs >= upNs) {
            up = renderer.postImmediate(midi::kNoteOff, upNs);
        }
        std::fill(left.begin(), left.end(), 0.0F);
        std::fill(right.begin(), right.end(), 0.0F);
        float* out[] = {left.data(), right.data()};
        TimedRenderer::render(&renderer, kFrames, 0, nullptr, 2, out);
        recorded.insert(recorded.end(), left.begin(), left.end());
    }
    const auto runs = tones(recorded);
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_NEAR(double(runs[0].begin), 21.0 * kFrames, 64.0) << "the buffer after the key";
    // As long as the same note sent as a script's: FluidSynth's own release is in both.
    const auto timed = tones(drive([](int buffer) { return buffer * kPeriodNs; }, 60,
                                   {{downNs, midi::kNoteOn}, {upNs, midi::kNoteOff}}));
    ASSERT_EQ(timed.size(), 1U);
    EXPECT_GT(timed[0].begin, runs[0].begin) << "a script's note keeps its distance";
    EXPECT_NEAR(double(runs[0].end - runs[0].begin), double(timed[0].end - timed[0].begin), 64.0);
}

// Two notes 237.3 ms apart, each 40 ms long, sent between buffers.
const std::vector<Message> kTwoNotes = {{100'123'456, midi::kNoteOn},
                                        {140'123'456, midi::kNoteOff},
                                        {337'423'456, midi::kNoteOn},
                                        {377'423'456, midi::kNoteOff}};
constexpr double kNotesApartSamples = 237.3e-3 * kRate;

TEST_F(RendererDriver, ASteadyDriverKeepsTheSpacingOfTheSends) {
    const auto samples = drive([](int buffer) { return buffer * kPeriodNs; }, 150, kTwoNotes);
    const auto runs = tones(samples);
    ASSERT_EQ(runs.size(), 2U);
    // FluidSynth starts notes on 64-sample blocks: within one block of the exact spacing.
    EXPECT_NEAR(double(runs[1].begin - runs[0].begin), kNotesApartSamples, 64.0);
}

TEST_F(RendererDriver, ABurstyDriverKeepsTheSpacingOfTheSends) {
    // Three buffers asked for at once, then a pause of three periods, as a driver writing to
    // a full server queue does: starting notes at buffer starts would be off by up to three
    // periods (768 samples).
    const auto bursty = [](int buffer) {
        return (buffer / 3) * 3 * kPeriodNs + (buffer % 3) * 30'000;
    };
    const auto samples = drive(bursty, 150, kTwoNotes);
    const auto runs = tones(samples);
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_NEAR(double(runs[1].begin - runs[0].begin), kNotesApartSamples, 64.0);
    // And each note is placed after its buffer was asked for: never before it was sent.
    EXPECT_GT(double(runs[0].begin), 100.1e-3 * kRate);
}

TEST_F(RendererDriver, AMessageSentLateStillSounds) {
    // Sent long before the driver's first buffer (a stalled stream): played at once.
    const auto samples = drive([](int buffer) { return 900'000'000 + buffer * kPeriodNs; }, 40,
                               {{1'000, midi::kNoteOn}});
    const auto runs = tones(samples);
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_LT(runs[0].begin, std::size_t{kFrames});
}

// The driver stalls while the player goes on: far more messages than the queue holds are
// sent before the next buffer is asked for (beyond the backlog's room too, for the longest
// stall). They must all be played in the order sent, so the last one decides what is heard:
// a stale Note On played last would hold the note for good.
struct StallCase {
    const char* name;
    int messages; ///< alternately Note On and Note Off, starting with Note On
};

void PrintTo(const StallCase& stall, std::ostream* out) {
    *out << stall.name;
}

class StalledDriver : public RendererDriver, public ::testing::WithParamInterface<StallCase> {};

TEST_P(StalledDriver, EveryMessageIsPlayedInTheOrderSent) {
    std::vector<Message> messages;
    for (int i = 0; i < GetParam().messages; ++i) {
        messages.push_back({1'000 + i * 1'000, i % 2 == 0 ? midi::kNoteOn : midi::kNoteOff});
    }
    const bool endsSounding = GetParam().messages % 2 == 1;
    const auto samples =
        drive([](int buffer) { return 900'000'000 + buffer * kPeriodNs; }, 60, messages);
    const std::span<const float> all(samples);
    const auto lastTenth = all.subspan(all.size() - all.size() / 10);
    if (endsSounding) {
        EXPECT_GT(tonewick::analysis::rms(lastTenth), 1e-3);
    } else {
        EXPECT_LT(tonewick::analysis::rms(lastTenth), 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(FullQueue, StalledDriver,
                         ::testing::Values(StallCase{"QueueOverflowsEndingOnNoteOff", 600},
                                           StallCase{"QueueOverflowsEndingOnNoteOn", 601},
                                           StallCase{"BacklogOverflowsEndingOnNoteOff", 4000},
                                           StallCase{"BacklogOverflowsEndingOnNoteOn", 4001}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click-free tone takes the notes in the synthesizer's place; noise plays from the run's
// start to its end, between the notes too, and never around a note sent outside a run.
TEST_F(RendererDriver, TheBandFollowsTheRunAndTheClickFreeToneTakesTheNotes) {
    tonewick::band::EngineSetup setup;
    setup.clickFreeTone = true;
    setup.band.noise = true;
    setup.band.snrDb = 10;
    constexpr std::int64_t kMs = 1'000'000;
    const std::vector<Message> messages{{100 * kMs, midi::kNoteOn},
                                        {200 * kMs, midi::kNoteOff},
                                        {300 * kMs, TimedRenderer::kRunStarts},
                                        {400 * kMs, midi::kNoteOn},
                                        {500 * kMs, midi::kNoteOff},
                                        {600 * kMs, TimedRenderer::kRunEnds}};
    const std::vector<float> out = drive([](int b) { return b * kPeriodNs; }, 150, messages,
                                         std::make_unique<tonewick::band::SoundEngine>(setup));
    const auto rmsBetween = [&out](int fromMs, int toMs) {
        const auto from = static_cast<std::size_t>(fromMs * 48);
        const auto to = static_cast<std::size_t>(toMs * 48);
        return tonewick::analysis::rms(std::span<const float>(out).subspan(from, to - from));
    };
    const double lead = rmsBetween(10, 90);
    EXPECT_GT(rmsBetween(130, 190), 0.3) << "the click-free tone did not sound";
    EXPECT_EQ(rmsBetween(230, 290), 0.0) << "something sounded after a note outside a run";
    EXPECT_GT(rmsBetween(330, 390), 0.02) << "no noise in the run before its first note";
    EXPECT_GT(rmsBetween(530, 590), 0.02) << "no noise between the run's notes";
    EXPECT_EQ(rmsBetween(650, 790), 0.0) << "noise went on after the run";
    EXPECT_EQ(lead, 0.0);
}

// A run of 20 WPM Morse (60 ms a dit) through a driver that stalls once in its middle. The
// messages sent during the stall reach the renderer all at once, long after their samples:
// the elements must still sound as long, and as far apart, as they were sent.
constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kDitNs = 60 * kMs;
constexpr std::int64_t kScriptStartNs = 100 * kMs;

// The run's messages: a Note On and a Note Off for each element, with the encoder's gaps.
std::vector<Message> runOf(const std::string& text) {
    std::vector<Message> messages{{kScriptStartNs - 50 * kMs, TimedRenderer::kRunStarts}};
    std::int64_t at = kScriptStartNs;
    for (const char character : text) {
        if (character == ' ') {
            at += 4 * kDitNs; // 3 dits after the character already, 7 in all
            continue;
        }
        for (const char element : std::string(tonewick::morse::codeFor(character))) {
            messages.push_back({at, midi::kNoteOn});
            at += element == '-' ? 3 * kDitNs : kDitNs;
            messages.push_back({at, midi::kNoteOff});
            at += kDitNs;
        }
        at += 2 * kDitNs;
    }
    messages.push_back({at, TimedRenderer::kRunEnds});
    return messages;
}

struct DriverStall {
    const char* name;
    std::int64_t stallNs;
    bool catchesUp; ///< asks for the buffers it missed at once (a late wake-up), or not (an
                    ///< underrun)
};

void PrintTo(const DriverStall& stall, std::ostream* out) {
    *out << stall.name;
}

// Asks for a buffer every period, except that from kStallAtNs on it is stallNs late: for
// good after an underrun, or only for the buffers due in the stall after a late wake-up.
std::function<std::int64_t(int)> stallingDriver(const DriverStall& stall) {
    constexpr std::int64_t kStallAtNs = 700 * kMs + 123'456;
    return [stall](int buffer) {
        const std::int64_t dueNs = buffer * kPeriodNs;
        if (dueNs < kStallAtNs) {
            return dueNs;
        }
        return stall.catchesUp ? std::max(dueNs, kStallAtNs + stall.stallNs)
                               : dueNs + stall.stallNs;
    };
}

class StallingDriver : public RendererDriver, public ::testing::WithParamInterface<DriverStall> {
protected:
    std::vector<tonewick::analysis::ToneRun> runsOf(const std::vector<Message>& run,
                                                    const std::function<std::int64_t(int)>& at) {
        const std::int64_t lengthNs = run.back().sentNs + 400 * kMs + GetParam().stallNs;
        return tones(drive(at, static_cast<int>(lengthNs / kPeriodNs), run));
    }

    // What a listener copies: each tone as a Note On and a Note Off at its edges, the
    // instrument's release (@p releaseSamples) taken off.
    static std::string copied(const std::vector<tonewick::analysis::ToneRun>& runs,
                              std::size_t releaseSamples) {
        std::vector<tonewick::playback::RecordedMessage> messages;
        const auto at = [](std::size_t sample) {
            return std::chrono::steady_clock::time_point{} +
                   std::chrono::nanoseconds(
                       static_cast<std::int64_t>(double(sample) / kRate * 1e9));
        };
        for (const auto& run : runs) {
            messages.push_back({midi::kNoteOn, at(run.begin), {}});
            messages.push_back({midi::kNoteOff, at(run.end - releaseSamples), {}});
        }
        // The decoder counts in half-dits.
        return NoteDecoder(30, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").decode(messages);
    }
};

TEST_P(StallingDriver, EveryElementAndGapKeepsItsLengthAndTheTextReadsTheSame) {
    // A train of 20 dits, and a text with dahs and word spaces.
    for (const std::string text : {"HHHHH", "PARIS CQ TEST"}) {
        SCOPED_TRACE(text);
        const auto steady = runsOf(runOf(text), [](int buffer) { return buffer * kPeriodNs; });
        const auto stalled = runsOf(runOf(text), stallingDriver(GetParam()));
        ASSERT_EQ(stalled.size(), steady.size()) << "an element was lost or two ran together";
        for (std::size_t i = 0; i < steady.size(); ++i) {
            // FluidSynth starts and ends notes on 64-sample blocks.
            EXPECT_NEAR(double(stalled[i].end - stalled[i].begin),
                        double(steady[i].end - steady[i].begin), 64.0)
                << "element " << i;
            if (i > 0) {
                EXPECT_NEAR(double(stalled[i].begin - stalled[i - 1].end),
                            double(steady[i].begin - steady[i - 1].end), 64.0)
                    << "gap before element " << i;
            }
        }
        // Both texts begin with a dit.
        const std::size_t release = steady[0].end - steady[0].begin - kDitNs * 48 / kMs;
        EXPECT_EQ(copied(steady, release), text);
        EXPECT_EQ(copied(stalled, release), text);
    }
}

INSTANTIATE_TEST_SUITE_P(MidRun, StallingDriver,
                         ::testing::Values(DriverStall{"Underrun30ms", 30 * kMs, false},
                                           DriverStall{"Underrun100ms", 100 * kMs, false},
                                           DriverStall{"Underrun300ms", 300 * kMs, false},
                                           DriverStall{"LateWakeUp30ms", 30 * kMs, true},
                                           DriverStall{"LateWakeUp100ms", 100 * kMs, true},
                                           DriverStall{"LateWakeUp300ms", 300 * kMs, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A station's text and the operator's note sent at the same instant, through the renderer
// as an audio driver calls it: both begin on the same sample, and the text's end comes back
// timed on the senders' clock.
TEST_F(RendererDriver, AStationTextAndANoteSentTogetherBeginOnOneSample) {
    tonewick::band::EngineSetup setup;
    setup.clickFreeTone = true;
    TimedRenderer renderer(synth, &virtualClock);
    renderer.setSoundEngine(std::make_unique<tonewick::band::SoundEngine>(setup));
    const auto text = tonewick::band::StationText::encode("T");
    constexpr std::int64_t kSentNs = 200'123'456;
    std::vector<float> left(kFrames);
    std::vector<float> right(kFrames);
    std::vector<float> recorded;
    bool sent = false;
    for (int buffer = 0; buffer < 200; ++buffer) {
        virtualNowNs = buffer * kPeriodNs;
        if (!sent && virtualNowNs >= kSentNs) {
            tonewick::band::Command add;
            add.kind = tonewick::band::Command::Kind::AddStation;
            add.setup.pitchHz = 900.0;
            add.setup.wpm = 20.0;
            ASSERT_TRUE(renderer.commands().post(add, kSentNs));
            tonewick::band::Command send = add;
            send.kind = tonewick::band::Command::Kind::SendText;
            send.text = text.get();
            ASSERT_TRUE(renderer.commands().post(send, kSentNs));
            ASSERT_TRUE(renderer.post(midi::kNoteOn, kSentNs));
            sent = true;
        }
        std::fill(left.begin(), left.end(), 0.0F);
        std::fill(right.begin(), right.end(), 0.0F);
        float* out[] = {left.data(), right.data()};
        ASSERT_EQ(TimedRenderer::render(&renderer, kFrames, 0, nullptr, 2, out), FLUID_OK);
        recorded.insert(recorded.end(), left.begin(), left.end());
    }
    const auto onset = [&recorded](double pitch) {
        const auto level = tonewick::analysis::envelopeAt(recorded, kRate, pitch, 100.0);
        return tonewick::analysis::onsetOf(level, 0);
    };
    // Both are at the same level (0 dB, the first start's velocity): their envelopes pass
    // the same share of it on the same sample.
    const auto tone = onset(600.0);
    const auto station = onset(900.0);
    EXPECT_NEAR(static_cast<double>(station), static_cast<double>(tone), 2.0);
    std::vector<tonewick::playback::StationEnd> ends;
    renderer.commands().collect(ends);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].finished);
    const double dahNs = 3.0 * 1.2 / 20.0 * 1e9;
    EXPECT_NEAR(static_cast<double>(ends[0].atNs - kSentNs), dahNs, 100'000.0)
        << "the end, told on the clock the text was sent on";
}

} // namespace

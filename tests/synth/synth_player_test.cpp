// The real tone player, paced by a virtual clock, playing into the built-in synthesizer
// rendered offline: the synthesizer renders exactly as much audio as the clock advances, so
// the samples show what the player's ticks sound like.
#include "synth_render.h"
#include "tone_analysis.h"

#include "morse/morse_encoder.h"
#include "playback/tone_player.h"
#include "support/fake_refresh_signal.h"
#include "timer/refresh_signal.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace midi = tonewick::playback::midi;
using tonewick::analysis::estimatePitch;
using tonewick::analysis::rms;
using tonewick::playback::MidiOutput;
using tonewick::playback::SynthOutput;
using tonewick::playback::SynthSettings;
using tonewick::playback::TonePlayer;
using tonewick::testing::FakeRefreshSignal;
using tonewick::testing::SynthRecording;
using tonewick::testing::withAudioDriver;

// Some 70 dB below the tone, whatever the synthesizer's level.
constexpr double kSilence = 1e-4 * tonewick::playback::kDefaultSynthGain;
constexpr double kTransitionMs = tonewick::timer::kTransitionPeriodNs / 1e6;

struct Sent {
    std::uint32_t message = 0;
    double atMs = 0; ///< where the rendering stood when it was sent
};

// Hands the player's messages to the recording's synthesizer and notes where in the audio
// each one landed.
class StampedOutput final : public MidiOutput {
public:
    StampedOutput(SynthRecording& recording, std::vector<Sent>& sent)
        : recording_(recording), sent_(sent) {}

    std::string name() const override { return recording_.synth().name(); }
    bool open() override { return recording_.synth().open(); }
    std::uint32_t send(std::uint32_t message) override {
        sent_.push_back({message, recording_.samples().size() * 1000.0 / 48000.0});
        return recording_.synth().send(message);
    }
    void close() override { recording_.synth().close(); }
    std::string errorText() const override { return recording_.synth().errorText(); }

private:
    SynthRecording& recording_;
    std::vector<Sent>& sent_;
};

class SynthPlayer : public ::testing::Test {
protected:
    SynthPlayer() {
        player = std::make_unique<TonePlayer>(std::make_unique<StampedOutput>(recording, sent));
        player->ZTimer1.setRefreshSignal(signal);
        const std::int64_t start = signal->now;
        signal->onWait = [this, start] {
            recording.renderUntilMs(double(signal->waits.back() - start) * kTransitionMs);
        };
        player->openOutput();
    }
    ~SynthPlayer() override {
        player.reset();
        QCoreApplication::removePostedEvents(nullptr);
    }

    void play(std::string_view text, int intervalMs) {
        player->loadScript(
            std::make_shared<const std::string>(tonewick::morse::encodeTextToScript(text)));
        player->play(intervalMs);
        for (int ticks = 0; player->isPlaying() && ticks < 10000; ++ticks) {
            QCoreApplication::sendPostedEvents(nullptr, tonewick::timer::TZTimer::WM_ZTIMER_RUN);
        }
        recording.renderMs(100);
    }

    // The notes as [Note On, Note Off) spans, in milliseconds of audio.
    std::vector<std::pair<double, double>> notes() const {
        std::vector<std::pair<double, double>> spans;
        for (const Sent& message : sent) {
            if (message.message == midi::kNoteOn) {
                spans.emplace_back(message.atMs, message.atMs);
            } else if (message.message == midi::kNoteOff && !spans.empty()) {
                spans.back().second = message.atMs;
            }
        }
        return spans;
    }

    SynthRecording recording;
    std::vector<Sent> sent;
    std::shared_ptr<FakeRefreshSignal> signal = std::make_shared<FakeRefreshSignal>();
    std::unique_ptr<TonePlayer> player;
};

TEST_F(SynthPlayer, TheToneSoundsFromEachNoteOnToItsNoteOffAndNowhereElse) {
    play("AN", 10); // .-  -.
    const auto spans = notes();
    ASSERT_EQ(spans.size(), 4U);
    const double expectedTicks[] = {2, 6, 6, 2};
    double silentFrom = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [on, off] = spans[i];
        EXPECT_NEAR(off - on, expectedTicks[i] * 10.0, 0.1) << "note " << i;
        // FluidSynth starts a note at its next 64-sample block (1.3 ms) and takes 1.3 ms
        // to rise; its shortened release falls by 60 dB within about 13 ms.
        EXPECT_LT(rms(recording.between(silentFrom, on)), kSilence) << "before note " << i;
        EXPECT_GT(rms(recording.between(on + 3, off)), 0.02) << "note " << i;
        silentFrom = off + 14;
    }
    EXPECT_LT(rms(recording.between(silentFrom, silentFrom + 80)), kSilence) << "after the end";
    const auto [dahOn, dahOff] = spans[1];
    const auto dah = recording.between(dahOn + 5, dahOff);
    EXPECT_NEAR(estimatePitch(dah, SynthRecording::kSampleRate), 261.63, 1.0);
    EXPECT_LT(tonewick::analysis::peak(dah) / rms(dah), 1.6) << "the square lead, not a piano";
}

struct SilentCase {
    const char* name;
    SynthSettings settings;
    const char* messagePart;
};

void PrintTo(const SilentCase& silentCase, std::ostream* out) {
    *out << silentCase.name;
}

SynthSettings withSoundfont(const std::string& path) {
    SynthSettings settings;
    settings.soundfonts = {path};
    return settings;
}

class NoSound : public ::testing::TestWithParam<SilentCase> {};

TEST_P(NoSound, ThePlayerTicksToTheEndAndTheUserIsToldOnce) {
    auto signal = std::make_shared<FakeRefreshSignal>();
    TonePlayer player(std::make_unique<SynthOutput>(GetParam().settings));
    player.ZTimer1.setRefreshSignal(signal);
    QSignalSpy errors(&player, &TonePlayer::errorOccurred);
    QSignalSpy finished(&player, &TonePlayer::finished);
    player.openOutput();

    const std::string script = tonewick::morse::encodeTextToScript("PARIS");
    player.loadScript(std::make_shared<const std::string>(script));
    player.play(10);
    int ticks = 0;
    for (; player.isPlaying() && ticks < 10000; ++ticks) {
        QCoreApplication::sendPostedEvents(nullptr, tonewick::timer::TZTimer::WM_ZTIMER_RUN);
    }

    EXPECT_EQ(ticks, static_cast<int>(script.size()));
    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().contains(GetParam().messagePart))
        << errors.at(0).at(0).toString().toStdString();
    player.shutdown();
    QCoreApplication::removePostedEvents(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoSound,
    ::testing::Values(SilentCase{"NoSoundfont", withSoundfont("/nonexistent/default-GM.sf2"),
                                 "no General MIDI soundfont"},
                      SilentCase{"NoAudioDriver", withAudioDriver("no-such-driver"),
                                 "no sound server answered"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "speech/resample.h"
#include "speech/speech_synth.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

namespace tonewick::speech {
namespace {

constexpr double kPi = 3.14159265358979323846;

double rms(const std::vector<float>& samples) {
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0,
                                       [](double total, float s) { return total + double(s) * s; });
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::uint64_t hashOf(const std::vector<float>& samples) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (float s : samples) {
        hash ^= static_cast<std::uint64_t>(std::lround(double(s) * 32768.0)) & 0xFFFF;
        hash *= 1099511628211ULL;
    }
    return hash;
}

TEST(SpeechSynth, SpeaksAWordAsSoundOfAWordsLength) {
    const SpeechResult said = SpeechSynth::speak("Kilo One Alpha", {});
    ASSERT_TRUE(said.ok()) << said.detail;
    EXPECT_GT(said.clip.sampleRate, 8000.0);
    EXPECT_GT(said.clip.seconds(), 0.5);
    EXPECT_LT(said.clip.seconds(), 4.0);
    EXPECT_GT(rms(said.clip.samples), 0.01);
}

TEST(SpeechSynth, AFasterRateSpeaksTheSameWordsInLessTime) {
    const SpeechResult normal = SpeechSynth::speak("November Oscar Papa", {"en", 175, 100});
    const SpeechResult fast = SpeechSynth::speak("November Oscar Papa", {"en", 350, 100});
    ASSERT_TRUE(normal.ok() && fast.ok());
    EXPECT_LT(fast.clip.seconds(), normal.clip.seconds() * 0.75);
}

TEST(SpeechSynth, TellsWhatKeptItFromSpeaking) {
    const SpeechResult noVoice = SpeechSynth::speak("hello", {"xx-no-such-voice", 175, 100});
    EXPECT_EQ(noVoice.problem, SpeechProblem::NoVoice);
    EXPECT_EQ(noVoice.detail, "xx-no-such-voice");
    EXPECT_TRUE(noVoice.clip.samples.empty());
    EXPECT_EQ(SpeechSynth::speak("  \n", {}).problem, SpeechProblem::NothingToSay);
    // A voice refused leaves the next call's voice as asked.
    EXPECT_TRUE(SpeechSynth::speak("hello", {}).ok());
}

TEST(SpeechSynth, ListsTheInstalledVoicesWithEnglishAmongThem) {
    const auto voices = SpeechSynth::voices();
    ASSERT_FALSE(voices.empty());
    EXPECT_TRUE(SpeechSynth::hasVoice("en"));
    EXPECT_FALSE(SpeechSynth::hasVoice("xx-no-such-voice"));
    for (const VoiceInfo& voice : voices) {
        EXPECT_FALSE(voice.identifier.empty()) << voice.name;
    }
}

// The same texts in the same order from the same state give the same samples: nothing in
// the rendering depends on the clock or on other threads.
TEST(SpeechSynth, TheSameTextsInTheSameOrderGiveTheSameSamples) {
    auto renderInChild = [] {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            std::uint64_t hash = 0;
            for (const char* text : {"Kilo", "Lima Mike", "thanks"}) {
                hash = hash * 31 + hashOf(SpeechSynth::speak(text, {}).clip.samples);
            }
            (void)!write(fds[1], &hash, sizeof hash);
            _exit(0);
        }
        close(fds[1]);
        std::uint64_t hash = 0;
        EXPECT_EQ(read(fds[0], &hash, sizeof hash), static_cast<ssize_t>(sizeof hash));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return hash;
    };
    EXPECT_EQ(renderInChild(), renderInChild());
}

TEST(Resample, KeepsAToneAndTheClipsLengthInTime) {
    Clip tone{22050.0, {}};
    for (int i = 0; i < 22050; ++i) {
        tone.samples.push_back(static_cast<float>(0.5 * std::sin(2 * kPi * 440.0 * i / 22050.0)));
    }
    const Clip at48 = resampled(tone, 48000.0);
    EXPECT_EQ(at48.sampleRate, 48000.0);
    EXPECT_NEAR(static_cast<double>(at48.samples.size()), 48000.0, 2.0);
    // The zero crossings of a 440 Hz tone over the middle half second.
    int crossings = 0;
    for (std::size_t i = 12000; i < 36000; ++i) {
        crossings += (at48.samples[i - 1] < 0.0F) != (at48.samples[i] < 0.0F) ? 1 : 0;
    }
    EXPECT_NEAR(crossings, 440, 2);
    EXPECT_NEAR(rms({at48.samples.begin() + 12000, at48.samples.begin() + 36000}),
                0.5 / std::sqrt(2.0), 0.01);
    EXPECT_EQ(resampled(tone, 22050.0).samples, tone.samples);
}

} // namespace
} // namespace tonewick::speech

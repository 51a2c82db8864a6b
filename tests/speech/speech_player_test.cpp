// The speech output on a private PulseAudio server, recorded from its null sink: a clip is
// heard whole and on time, Stop silences it at once, no server is a reason and no wait.
#include "speech/speech_player.h"
#include "support/pulse_server.h"
#include "tone_analysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

namespace {

using tonewick::speech::PlayOutcome;

constexpr double kRate = 48000.0;

// A tone at speech's own rate, which the server brings to its sink's.
tonewick::speech::Clip toneClip(double seconds) {
    tonewick::speech::Clip clip{22050.0, {}};
    for (int i = 0; i < int(seconds * clip.sampleRate); ++i) {
        clip.samples.push_back(
            float(0.5 * std::sin(2.0 * std::numbers::pi * 700.0 * i / clip.sampleRate)));
    }
    return clip;
}

struct Report {
    std::mutex mutex;
    std::condition_variable came;
    std::optional<PlayOutcome> outcome;
    std::string problem;

    tonewick::speech::SpeechOutput::Done done() {
        return [this](PlayOutcome result, const std::string& why) {
            std::lock_guard lock(mutex);
            outcome = result;
            problem = why;
            came.notify_all();
        };
    }
    std::optional<PlayOutcome> wait(std::chrono::seconds most) {
        std::unique_lock lock(mutex);
        came.wait_for(lock, most, [this] { return outcome.has_value(); });
        return outcome;
    }
};

double heardSeconds(const std::vector<float>& recording) {
    const auto runs = tonewick::analysis::findToneRuns(recording, 0.1F, 480);
    return runs.empty() ? 0.0 : double(runs.back().end - runs.front().begin) / kRate;
}

TEST(SpeechPlayer, AClipIsHeardWholeAndReportedHeard) {
    tonewick::testing::PulseServer server;
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    Report report;
    const auto player = tonewick::speech::makeSpeechPlayer();
    const auto start = std::chrono::steady_clock::now();
    player->play(toneClip(0.6), report.done());
    ASSERT_EQ(report.wait(std::chrono::seconds(10)), PlayOutcome::Heard) << report.problem;
    // Reported once it has been heard, not once it was written.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(550));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<float> heard = server.stopRecording();
    EXPECT_NEAR(heardSeconds(heard), 0.6, 0.03);
    EXPECT_NEAR(tonewick::analysis::peak(heard), 0.5F, 0.05F);
}

TEST(SpeechPlayer, StopSilencesTheClipAtOnce) {
    tonewick::testing::PulseServer server;
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    Report report;
    const auto player = tonewick::speech::makeSpeechPlayer();
    player->play(toneClip(3.0), report.done());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    player->stop();
    ASSERT_EQ(report.wait(std::chrono::seconds(10)), PlayOutcome::Stopped);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Half a second was asked for; what the server had queued then goes unheard.
    EXPECT_LT(heardSeconds(server.stopRecording()), 0.75);
}

// Without a server the clip fails with the client library's reason, and the player's end
// waits for nothing.
TEST(SpeechPlayer, NoServerIsAReason) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    Report report;
    {
        const auto player = tonewick::speech::makeSpeechPlayer();
        player->play(toneClip(0.2), report.done());
        ASSERT_EQ(report.wait(std::chrono::seconds(10)), PlayOutcome::Failed);
    }
    qunsetenv("PULSE_SERVER");
    EXPECT_FALSE(report.problem.empty());
}

} // namespace

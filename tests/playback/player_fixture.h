#pragma once

#include "playback/recording_output.h"
#include "playback/tone_player.h"
#include "support/fake_refresh_signal.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tonewick::testing {

/// @brief A shared script of @p text, as the encoder hands them over.
inline morse::SharedScript script(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

/// @brief A player on the test's thread, paced by a virtual clock and sounding into a
/// recording, with its output opened.
class PlayerFixture : public ::testing::Test {
protected:
    PlayerFixture() {
        auto output = std::make_unique<playback::RecordingOutput>(log);
        recording = output.get();
        player = std::make_unique<playback::TonePlayer>(std::move(output));
        player->ZTimer1.setRefreshSignal(signal);
    }
    ~PlayerFixture() override {
        player.reset();
        QCoreApplication::removePostedEvents(nullptr);
    }

    void open() { player->openOutput(); }

    /// @brief Delivers the run requests queued now; each runs one tick.
    void tick() { QCoreApplication::sendPostedEvents(nullptr, timer::TZTimer::WM_ZTIMER_RUN); }

    /// @brief Ticks until the player stops playing (at most @p limit ticks); the count.
    int tickToTheEnd(int limit = 10000) {
        int ticks = 0;
        while (player->isPlaying() && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }

    std::size_t messageCount() const { return log->values().size(); }

    std::shared_ptr<FakeRefreshSignal> signal = std::make_shared<FakeRefreshSignal>();
    std::shared_ptr<playback::MessageLog> log = std::make_shared<playback::MessageLog>();
    playback::RecordingOutput* recording = nullptr; // owned by the player
    std::unique_ptr<playback::TonePlayer> player;
};

} // namespace tonewick::testing

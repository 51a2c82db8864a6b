#pragma once

#include "playback/midi_output.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tonewick::playback {

/// @brief One message a RecordingOutput was given, with the monotonic time of the send.
struct RecordedMessage {
    std::uint32_t message = 0;
    std::chrono::steady_clock::time_point sentAt;
    std::thread::id sentFrom;
};

/// @brief What a RecordingOutput saw. Shared with whoever checks it, and safe to read from
/// another thread while (or after) the player writes.
class MessageLog {
public:
    /// @brief Reserves room for @p messages so that recording does not allocate per tick.
    explicit MessageLog(std::size_t messages = 0);

    void recordOpen();
    void recordSend(std::uint32_t message);
    void recordClose();

    std::vector<RecordedMessage> messages() const;
    /// @brief Only the packed values, in order.
    std::vector<std::uint32_t> values() const;
    int openCount() const;
    int closeCount() const;
    /// @brief Whether the output was last told to keep its queue short.
    void recordInteractive(bool interactive);
    bool interactive() const;

private:
    mutable std::mutex mutex_;
    std::vector<RecordedMessage> messages_;
    int opens_ = 0;
    int closes_ = 0;
    bool interactive_ = false;
};

/// @brief An output that records every message instead of sounding it (tests, benchmarks).
/// It can be told to fail its open or its sends, to exercise error reporting.
class RecordingOutput final : public MidiOutput {
public:
    explicit RecordingOutput(std::shared_ptr<MessageLog> log,
                             std::string name = "Recording output");

    void failOpenWith(std::string errorText) { openFailure_ = std::move(errorText); }
    void failSendsWith(std::string errorText) { sendFailure_ = std::move(errorText); }
    /// @brief As an output that keeps @p delay of sound queued ahead of the speaker.
    void hearAfter(std::chrono::nanoseconds delay) { heardDelayNs_ = delay.count(); }
    std::int64_t heardDelayNs() const override { return heardDelayNs_; }

    std::string name() const override { return name_; }
    bool open() override;
    std::uint32_t send(std::uint32_t packedMessage) override;
    void close() override;
    std::string errorText() const override { return errorText_; }
    void setInteractive(bool interactive) override { log_->recordInteractive(interactive); }

private:
    std::shared_ptr<MessageLog> log_;
    std::string name_;
    std::string openFailure_;
    std::string sendFailure_;
    std::string errorText_;
    std::int64_t heardDelayNs_ = 0;
};

} // namespace tonewick::playback

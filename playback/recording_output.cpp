#include "playback/recording_output.h"

namespace tonewick::playback {

MessageLog::MessageLog(std::size_t messages) {
    messages_.reserve(messages);
}

void MessageLog::recordOpen() {
    const std::lock_guard lock(mutex_);
    ++opens_;
}

void MessageLog::recordSend(std::uint32_t message) {
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex_);
    messages_.push_back({message, now, std::this_thread::get_id()});
}

void MessageLog::recordClose() {
    const std::lock_guard lock(mutex_);
    ++closes_;
}

std::vector<RecordedMessage> MessageLog::messages() const {
    const std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<std::uint32_t> MessageLog::values() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::uint32_t> values;
    values.reserve(messages_.size());
    for (const auto& message : messages_) {
        values.push_back(message.message);
    }
    return values;
}

int MessageLog::openCount() const {
    const std::lock_guard lock(mutex_);
    return opens_;
}

int MessageLog::closeCount() const {
    const std::lock_guard lock(mutex_);
    return closes_;
}

void MessageLog::recordInteractive(bool interactive) {
    const std::lock_guard lock(mutex_);
    interactive_ = interactive;
}

bool MessageLog::interactive() const {
    const std::lock_guard lock(mutex_);
    return interactive_;
}

RecordingOutput::RecordingOutput(std::shared_ptr<MessageLog> log, std::string name)
    : log_(std::move(log)), name_(std::move(name)) {}

bool RecordingOutput::open() {
    log_->recordOpen();
    errorText_ = openFailure_;
    return openFailure_.empty();
}

std::uint32_t RecordingOutput::send(std::uint32_t packedMessage) {
    if (!sendFailure_.empty()) {
        errorText_ = sendFailure_;
        return 1;
    }
    log_->recordSend(packedMessage);
    return 0;
}

void RecordingOutput::close() {
    log_->recordClose();
}

} // namespace tonewick::playback

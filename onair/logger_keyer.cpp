#include "onair/logger_keyer.h"

#include "onair/pileup_run.h"

namespace tonewick::onair {

void LoggerKeyer::keyText(const logger_link::KeyText& text, std::uint64_t id) {
    if (run_ != nullptr && run_->running()) {
        run_->keyLoggerText(text, id);
    } else if (keyed_) {
        keyed_(id);
    }
}

void LoggerKeyer::abortKeying() {
    if (run_ != nullptr) {
        run_->abortMessage();
    }
}

void LoggerKeyer::resetKeyer() {
    if (run_ != nullptr) {
        run_->resetKeyer();
    }
}

void LoggerKeyer::setSpeed(int wpm) {
    if (run_ != nullptr) {
        run_->setLoggerSpeed(wpm);
    }
}

void LoggerKeyer::setTone(int hz) {
    if (run_ != nullptr) {
        run_->setTone(hz);
    }
}

void LoggerKeyer::linkChanged(const logger_link::LinkState& state) {
    if (changed_) {
        changed_(state);
    }
}

} // namespace tonewick::onair

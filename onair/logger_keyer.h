#pragma once

#include "logger_link/keyer_link.h"

#include <functional>

namespace tonewick::onair {

class PileUpRun;

/// @brief What a contest logger's requests reach: the run on the air, when there is one. A
/// text that comes while no run is on is taken and told keyed at once, so a logger waiting
/// for the echo is not kept waiting.
class LoggerKeyer final : public logger_link::KeyerLink {
public:
    using Keyed = std::function<void(std::uint64_t id)>;
    using Changed = std::function<void(const logger_link::LinkState&)>;

    LoggerKeyer(Keyed keyed, Changed changed)
        : keyed_(std::move(keyed)), changed_(std::move(changed)) {}

    /// @brief The run the requests go to; null for none.
    void follow(PileUpRun* run) { run_ = run; }

    void keyText(const logger_link::KeyText& text, std::uint64_t id) override;
    void abortKeying() override;
    void resetKeyer() override;
    void setSpeed(int wpm) override;
    void setTone(int hz) override;
    void linkChanged(const logger_link::LinkState& state) override;

private:
    Keyed keyed_;
    Changed changed_;
    PileUpRun* run_ = nullptr;
};

} // namespace tonewick::onair

#pragma once

#include "playback/midi_output.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tonewick::bench {

/// @brief One message as it left the player: when, and at which tick length.
struct TimedMessage {
    std::uint32_t message = 0;
    std::chrono::steady_clock::time_point sentAt;
    int tickMs = 0;
};

/// @brief The messages a TimedOutput passed on. Written and read on the player's thread.
struct SendLog {
    std::vector<TimedMessage> messages;
    int tickMs = 0; ///< the tick length of the run being played
};

/// @brief Passes every message on to another output, noting the instant it was sent.
class TimedOutput final : public playback::MidiOutput {
public:
    TimedOutput(std::unique_ptr<playback::MidiOutput> output, std::shared_ptr<SendLog> log)
        : output_(std::move(output)), log_(std::move(log)) {
        log_->messages.reserve(100000);
    }

    std::string name() const override { return output_->name(); }
    bool open() override { return output_->open(); }
    std::uint32_t send(std::uint32_t packedMessage) override {
        log_->messages.push_back({packedMessage, std::chrono::steady_clock::now(), log_->tickMs});
        return output_->send(packedMessage);
    }
    void close() override { output_->close(); }
    std::string errorText() const override { return output_->errorText(); }
    bool takesStations() const override { return output_->takesStations(); }
    bool orderStation(const playback::StationOrder& order) override {
        return output_->orderStation(order);
    }
    void collectStationEnds(std::vector<playback::StationEnd>& ends) override {
        output_->collectStationEnds(ends);
    }

private:
    std::unique_ptr<playback::MidiOutput> output_;
    std::shared_ptr<SendLog> log_;
};

} // namespace tonewick::bench

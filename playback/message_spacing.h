#pragma once

#include "playback/short_message.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tonewick::playback {

/// @brief Chooses the stream sample of each message for the built-in synthesizer so that
/// a late audio thread never changes what a learner hears: the messages keep the spacing
/// they were sent with. When one would land on a sample already rendered (a stall, or the
/// stream clock learning a larger lead afterwards), it and every later one are delayed by
/// that lateness; the delay is given back only where no script is timed: in a silence
/// outside a run. An element whose Note On and Note Off were both sent longer than kStaleNs
/// before the stream came to them is dropped whole, with its time, so that a very long stall
/// neither floods the synthesizer nor joins two elements. Used only on the audio thread.
class MessageSpacing {
public:
    static constexpr std::int64_t kStaleNs = 500'000'000;

    struct Placement {
        std::uint32_t message = 0;
        std::int64_t sample = 0;
    };
    /// @brief What one call places, in order: none, one or two messages.
    struct Placements {
        std::array<Placement, 2> items{};
        std::size_t count = 0;
    };

    explicit MessageSpacing(double sampleRate) : sampleRate_(sampleRate) {}

    /// @brief @p message sent at @p sentNs, which the stream clock would play at @p onTime;
    /// @p earliest is the first sample not rendered yet.
    Placements take(std::uint32_t message, std::int64_t sentNs, std::int64_t onTime,
                    std::int64_t earliest);
    /// @brief Places a stale Note On held back in case its Note Off was stale too.
    Placements flush(std::int64_t earliest);

private:
    struct Held {
        std::uint32_t message = 0;
        std::int64_t sentNs = 0;
        std::int64_t onTime = 0;
    };

    Placement place(std::uint32_t message, std::int64_t sentNs, std::int64_t onTime,
                    std::int64_t earliest);
    std::int64_t spacedSample(std::int64_t sentNs, std::int64_t onTime, std::int64_t earliest);
    bool isStale(std::int64_t onTime, std::int64_t earliest) const;
    bool dropsHeldElement(std::uint32_t message, std::int64_t sentNs, std::int64_t onTime,
                          std::int64_t earliest);
    void follow(std::uint32_t message);

    double sampleRate_;
    bool anchored_ = false;
    std::int64_t anchorSample_ = 0;
    std::int64_t anchorSentNs_ = 0;
    std::int64_t lastSample_ = 0;
    std::int64_t lastSentNs_ = 0;
    std::bitset<16U * 128U> sounding_;
    bool runActive_ = false;
    std::optional<Held> held_;
};

} // namespace tonewick::playback

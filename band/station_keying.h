#pragma once

#include "band/station_text.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace tonewick::band {

/// @brief Keys one station's text in the frames of a stream: each key change on the frame
/// nearest its exact time, a tick being 0.6 / WPM seconds, so every element and gap is as
/// long as the speed asks within a frame, at any speed and any rate. A new speed takes
/// over from its frame: the rest of the text is keyed at it. Used on the audio (or process)
/// thread: no allocation.
class StationKeying {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    /// @brief Frames in a tick (half a dit) at @p wpm.
    static double framesPerTick(double sampleRate, double wpm);

    /// @brief Starts @p text with its first run at @p frame, @p framesPerTick to a tick; after
    /// a cut, no sooner than a word gap at that speed after it, so that the cut character
    /// and the new first one never sound as one.
    void start(const StationText* text, std::int64_t frame, double framesPerTick);
    /// @brief The text under way is cut at @p frame (the caller keys up); returns it, if any.
    const StationText* cut(std::int64_t frame);
    /// @brief No text and no cut to keep a gap after (a new station).
    void clear() {
        text_ = nullptr;
        cutAt_ = -1;
    }
    /// @brief The speed from @p frame on.
    void setFramesPerTick(double framesPerTick, std::int64_t frame);

    bool sending() const { return text_ != nullptr; }
    const StationText* text() const { return text_; }
    /// @brief The frame of the next key change, or of the text's end; kNever when idle.
    std::int64_t nextChange() const;
    /// @brief Where the text started (its first run's frame).
    std::int64_t startFrame() const { return startFrame_; }

    enum class Change { Down, Up, End };
    /// @brief Takes the change due at nextChange(). At the end the text is done: the key is
    /// up and sending() is false.
    Change takeChange();

private:
    std::int64_t frameOfTick(double tick) const;

    const StationText* text_ = nullptr;
    std::size_t next_ = 0;     ///< the run that begins at the next change
    std::uint64_t atTick_ = 0; ///< where that run begins, in ticks from the start
    double framesPerTick_ = 1.0;
    std::int64_t anchorFrame_ = 0; ///< a frame whose tick is anchorTick_
    double anchorTick_ = 0.0;
    std::int64_t startFrame_ = 0;
    std::int64_t cutAt_ = -1; ///< the last cut since a text ended; -1: none
};

} // namespace tonewick::band

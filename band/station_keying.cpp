#include "band/station_keying.h"

#include "morse/spacing.h"

#include <algorithm>
#include <cmath>

namespace tonewick::band {

double StationKeying::framesPerTick(double sampleRate, double wpm) {
    return stationTickMs(wpm) / 1000.0 * sampleRate;
}

void StationKeying::start(const StationText* text, std::int64_t frame, double framesPerTick) {
    if (cutAt_ >= 0) {
        const double gap = static_cast<double>(morse::wordGapTicks()) * framesPerTick;
        frame =
            std::max<std::int64_t>(frame, cutAt_ + static_cast<std::int64_t>(std::llround(gap)));
    }
    text_ = text;
    next_ = 0;
    atTick_ = 0;
    framesPerTick_ = framesPerTick;
    anchorFrame_ = frame;
    anchorTick_ = 0.0;
    startFrame_ = frame;
}

const StationText* StationKeying::cut(std::int64_t frame) {
    const StationText* text = text_;
    if (text != nullptr) {
        text_ = nullptr;
        cutAt_ = frame;
    }
    return text;
}

void StationKeying::setFramesPerTick(double framesPerTick, std::int64_t frame) {
    if (text_ != nullptr && frame > anchorFrame_) {
        anchorTick_ += static_cast<double>(frame - anchorFrame_) / framesPerTick_;
        anchorFrame_ = frame;
    }
    framesPerTick_ = framesPerTick;
}

std::int64_t StationKeying::frameOfTick(double tick) const {
    return anchorFrame_ +
           static_cast<std::int64_t>(std::llround((tick - anchorTick_) * framesPerTick_));
}

std::int64_t StationKeying::nextChange() const {
    return text_ != nullptr ? frameOfTick(static_cast<double>(atTick_)) : kNever;
}

// Runs alternate, so each change turns the key over; the last run is a tone, so its end
// is the text's end.
StationKeying::Change StationKeying::takeChange() {
    const auto& runs = text_->runs();
    if (next_ >= runs.size()) {
        text_ = nullptr;
        cutAt_ = -1;
        return Change::End;
    }
    const StationText::Run& run = runs[next_++];
    atTick_ += run.ticks;
    return run.down ? Change::Down : Change::Up;
}

} // namespace tonewick::band

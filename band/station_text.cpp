#include "band/station_text.h"

#include "morse/morse_encoder.h"
#include "morse/tone_units.h"

namespace tonewick::band {

double stationTickMs(double wpm) {
    return morse::characterWpm(1.0) / wpm;
}

morse::GapSpacing stationSpacing(double wpm, double effectiveWpm) {
    return morse::farnsworthSpacing(stationTickMs(wpm), effectiveWpm);
}

std::shared_ptr<const StationText> StationText::encode(std::string_view text,
                                                       const morse::GapSpacing& spacing) {
    return std::make_shared<const StationText>(morse::encodeTextToScript(text, spacing));
}

StationText::StationText(std::string_view script) {
    for (const char byte : script) {
        if (byte == morse::kEndMark) {
            break;
        }
        const bool down = byte == morse::kToneTick;
        if (runs_.empty() || runs_.back().down != down) {
            runs_.push_back({0, down});
        }
        ++runs_.back().ticks;
    }
    if (!runs_.empty() && !runs_.back().down) {
        runs_.pop_back();
    }
    for (const Run& run : runs_) {
        ticks_ += run.ticks;
    }
}

} // namespace tonewick::band

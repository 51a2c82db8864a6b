#include "pileup/station.h"

#include "callsigns/seeded_draw.h"
#include "morse/spacing.h"
#include "limits/limits.h"

#include <algorithm>
#include <cmath>

namespace tonewick::pileup {

namespace {

using callsigns::gaussianDraw;
using callsigns::uniformDraw;

// The speeds the program's tick can play, and the slowest effective speed it spaces to.
const double kFastestCharacters = morse::characterWpm(settings::limits::tickMs.low);
const double kSlowestCharacters = morse::characterWpm(settings::limits::tickMs.high);
constexpr double kSlowestEffective = settings::limits::effectiveWpm.low;

constexpr double kWidestSpeedSpread = 1.0 / 3.0;
constexpr double kQrsStep = 0.8;
constexpr double kFlutterShare = 0.2;

double gaussianWithin(std::mt19937_64& engine, double deviation, double limit) {
    return std::clamp(deviation * gaussianDraw(engine), -limit, limit);
}

SendingSpeed speedAt(double wpm, int farnsworthWpm) {
    wpm = std::max(wpm, kSlowestEffective);
    const double characters = std::clamp(std::max(wpm, static_cast<double>(farnsworthWpm)),
                                         kSlowestCharacters, kFastestCharacters);
    return {characters, std::min(wpm, characters)};
}

} // namespace

StationVoice drawVoice(const VoiceSpread& spread, std::mt19937_64& engine) {
    StationVoice voice;
    double wpm =
        spread.learnerWpm * (1.0 + gaussianWithin(engine, spread.speedSpread, kWidestSpeedSpread));
    if (spread.speedCapWpm > 0) {
        wpm = std::min(wpm, static_cast<double>(spread.speedCapWpm));
    }
    voice.speed = speedAt(wpm, spread.farnsworthWpm);
    // Half the spread as the deviation: most callers within it, the farthest at its edge.
    voice.pitchOffsetHz = gaussianWithin(engine, spread.pitchSpreadHz / 2.0, spread.pitchSpreadHz);
    voice.levelDb = std::clamp(-10.0 + 6.0 * gaussianDraw(engine), -30.0, 0.0);
    // Every draw is made whatever the band, so that turning fading on changes nothing else.
    const bool flutters = callsigns::unitDraw(engine) < kFlutterShare;
    const double flutterHz = uniformDraw(engine, 3.0, 33.0);
    const double qsbHz = uniformDraw(engine, 0.1, 0.6);
    voice.replyDelay =
        std::chrono::round<Time>(std::chrono::duration<double>(uniformDraw(engine, 0.1, 0.6)));
    if (spread.flutter && flutters) {
        voice.fading = Fading::Flutter;
        voice.fadingHz = flutterHz;
    } else if (spread.qsb) {
        voice.fading = Fading::Qsb;
        voice.fadingHz = qsbHz;
    }
    return voice;
}

Transmission Station::send(std::string text, Time start) {
    lastSent_ = text;
    const Time length = sendingLength(text, voice_.speed);
    return {id_, call_, std::move(text), start, start + length, voice_};
}

void Station::speedUp() {
    voice_.speed = speedAt(voice_.speed.effectiveWpm / kQrsStep,
                           static_cast<int>(voice_.speed.characterWpm / kQrsStep));
}

void Station::slowDown() {
    voice_.speed = speedAt(voice_.speed.effectiveWpm * kQrsStep,
                           static_cast<int>(voice_.speed.characterWpm * kQrsStep));
}

} // namespace tonewick::pileup

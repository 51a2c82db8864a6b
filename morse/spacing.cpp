#include "morse/spacing.h"

#include <cmath>

#include "morse/morse_encoder.h"
#include "morse/tone_units.h"

#include <string>

namespace tonewick::morse {

namespace {

constexpr double kMsPerMinute = 60'000.0;

// The standard split of the stretched time per "PARIS ": its four letter gaps get 3 parts
// each and its word gap 7, 19 parts in all.
constexpr double kLetterGapShare = 3.0 / 19.0;
constexpr double kWordGapShare = 7.0 / 19.0;

} // namespace

GapSpacing farnsworthSpacing(double tickMs, double effectiveWpm) {
    if (!(tickMs > 0.0) || !(effectiveWpm > 0.0)) {
        return {};
    }
    static const auto plainWordTicks = static_cast<double>(standardWordTicks());
    const double wantedWordTicks = kMsPerMinute / (effectiveWpm * tickMs);
    const double extra = wantedWordTicks - plainWordTicks;
    if (!(extra > 0.0)) {
        return {};
    }
    return {.letterGapTicks = extra * kLetterGapShare, .wordGapTicks = extra * kWordGapShare};
}

std::size_t standardWordTicks(const GapSpacing& spacing) {
    MorseEncoder encoder;
    encoder.setSpacing(spacing);
    encoder.appendText("PARIS ");
    return encoder.toneScript().size();
}

// Measured on the encoder's own output, as the standard word is, so there is one rule of
// word spacing: the silence between the two dits of "E E".
std::size_t wordGapTicks(const GapSpacing& spacing) {
    const std::string script = encodeTextToScript("E E", spacing);
    const std::size_t silenceStart = script.find(kSilentTick);
    return script.find(kToneTick, silenceStart) - silenceStart;
}

double wordsPerMinute(double tickMs, double wordTicks) {
    return kMsPerMinute / (tickMs * wordTicks);
}

double characterWpm(double tickMs) {
    constexpr double kStandardWordTicks = 100.0;
    return tickMs > 0.0 ? wordsPerMinute(tickMs, kStandardWordTicks) : 0.0;
}

double effectiveWpm(double tickMs, const GapSpacing& spacing) {
    return wordsPerMinute(tickMs, static_cast<double>(standardWordTicks(spacing)));
}

std::chrono::duration<double> ditLength(double wpm) {
    constexpr double kDitWpmSeconds = 1.2; // a minute over the fifty dits of "PARIS "
    return std::chrono::duration<double>(kDitWpmSeconds / wpm);
}

double wpmOfDit(std::chrono::duration<double> dit) {
    return ditLength(1.0) / dit;
}

// The character speed is inversely proportional to the tick.
int tickForWpm(double wpm) {
    return static_cast<int>(std::lround(characterWpm(1.0) / wpm));
}

std::chrono::nanoseconds exactTickForWpm(double wpm) {
    return std::chrono::round<std::chrono::nanoseconds>(ditLength(wpm) / 2.0);
}

} // namespace tonewick::morse

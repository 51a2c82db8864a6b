#pragma once

#include <chrono>
#include <cstddef>

namespace tonewick::morse {

/// @brief Extra silence put into the gaps of a script to slow its effective speed while the
/// characters keep their own (Farnsworth spacing). All zero means the plain script.
struct GapSpacing {
    double letterGapTicks = 0.0; ///< extra ticks in each gap between two characters of a word
    double wordGapTicks = 0.0;   ///< extra ticks in each gap between two words, in all

    bool isNone() const { return letterGapTicks <= 0.0 && wordGapTicks <= 0.0; }
    bool operator==(const GapSpacing&) const = default;
};

/// @brief The spacing that makes "PARIS " last 60 / @p effectiveWpm seconds at @p tickMs
/// per tick. No spacing when @p effectiveWpm is 0 or not below what the tick alone gives.
GapSpacing farnsworthSpacing(double tickMs, double effectiveWpm);

/// @brief Ticks of the standard word "PARIS " as the encoder makes it with @p spacing.
std::size_t standardWordTicks(const GapSpacing& spacing = {});

/// @brief Silent ticks between the last element of one word and the first of the next, as
/// the encoder makes them with @p spacing: the longest silence a script holds between two
/// tones, so a silence this long never joins two characters in the listener's ear.
std::size_t wordGapTicks(const GapSpacing& spacing = {});

/// @brief Words per minute of a word @p wordTicks long at @p tickMs per tick.
double wordsPerMinute(double tickMs, double wordTicks);

/// @brief The characters' own speed at @p tickMs per tick: "PARIS" is fifty dits long with
/// its standard spacing, and a dit is two ticks. 0 for a tick of 0 or less (no speed yet).
double characterWpm(double tickMs);

/// @brief The speed of the standard word "PARIS " as the encoder spaces it with @p spacing
/// at @p tickMs per tick: what is heard, its own wider word gap and any Farnsworth
/// silence included.
double effectiveWpm(double tickMs, const GapSpacing& spacing);

/// @brief A dit at @p wpm words per minute: "PARIS " is fifty dits a word, so 1.2 s / WPM.
std::chrono::duration<double> ditLength(double wpm);
/// @brief The speed whose dit lasts @p dit.
double wpmOfDit(std::chrono::duration<double> dit);

/// @brief The nearest whole tick length, in milliseconds, of a character speed of @p wpm:
/// the main window's slider and the command line's --wpm.
int tickForWpm(double wpm);
/// @brief The exact tick of a character speed of @p wpm, half a dit: a drill that sounds at
/// the speed it asks for.
std::chrono::nanoseconds exactTickForWpm(double wpm);

} // namespace tonewick::morse

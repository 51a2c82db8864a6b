#pragma once

#include <span>

namespace tonewick::testing {

/// @brief The power of @p samples at @p frequency through a Hann window, scaled so that a
/// sine of amplitude A whose frequency falls on a bin gives A^2 / 4 (half its power) at
/// that bin, and noise of one-sided density N0 gives N0 / 2 times the bin width times 1.5
/// (the window's noise bandwidth).
double windowedPower(std::span<const float> samples, double frequency, double sampleRate);

} // namespace tonewick::testing

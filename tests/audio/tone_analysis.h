#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tonewick::analysis {

/// @brief One stretch of tone in a recording: samples [begin, end).
struct ToneRun {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// @brief The samples of a raw recording of 32-bit floats in this machine's byte order (as
/// parec writes float32le); empty when the file can't be read.
std::vector<float> readFloatFile(const std::string& path);

/// @brief Root mean square of @p samples (0 for none).
double rms(std::span<const float> samples);

/// @brief Largest magnitude in @p samples.
float peak(std::span<const float> samples);

/// @brief Largest difference between neighbouring samples.
float largestStep(std::span<const float> samples);

/// @brief Fundamental frequency of a steady tone in Hz, from its rising zero crossings
/// (0 when there are fewer than two).
double estimatePitch(std::span<const float> samples, double sampleRate);

/// @brief Amplitude of the component at @p frequency in @p samples (Goertzel's filter, over
/// a whole number of its periods), in the samples' own units.
double componentAmplitude(std::span<const float> samples, double frequency, double sampleRate);

/// @brief The stretches where |sample| exceeds @p threshold, runs closer than @p minGap
/// samples merged (a tone's own zero crossings must not split it).
std::vector<ToneRun> findToneRuns(std::span<const float> samples, float threshold,
                                  std::size_t minGap);

} // namespace tonewick::analysis

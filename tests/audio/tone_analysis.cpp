#include "tone_analysis.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace tonewick::analysis {

std::vector<float> readFloatFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<float> samples;
    if (!file) {
        return samples;
    }
    samples.resize(static_cast<std::size_t>(file.tellg()) / sizeof(float));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

double rms(std::span<const float> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

float peak(std::span<const float> samples) {
    float largest = 0.0F;
    for (float sample : samples) {
        largest = std::max(largest, std::fabs(sample));
    }
    return largest;
}

float largestStep(std::span<const float> samples) {
    float largest = 0.0F;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    }
    return largest;
}

double estimatePitch(std::span<const float> samples, double sampleRate) {
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0F && samples[i] >= 0.0F) {
            // Interpolated between the two samples, for a fraction-of-a-sample crossing.
            const double fraction = samples[i - 1] / (samples[i - 1] - samples[i]);
            const double at = static_cast<double>(i - 1) + fraction;
            first = crossings == 0 ? at : first;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2) {
        return 0.0;
    }
    return (crossings - 1) * sampleRate / (last - first);
}

double componentAmplitude(std::span<const float> samples, double frequency, double sampleRate) {
    const double period = sampleRate / frequency;
    const auto length = static_cast<std::size_t>(std::floor(samples.size() / period) * period);
    if (length == 0) {
        return 0.0;
    }
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious -
                         coefficient * previous * beforePrevious;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(length);
}

std::vector<ToneRun> findToneRuns(std::span<const float> samples, float threshold,
                                  std::size_t minGap) {
    std::vector<ToneRun> runs;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) <= threshold) {
            continue;
        }
        if (!runs.empty() && i - runs.back().end < minGap) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1});
        }
    }
    return runs;
}

} // namespace tonewick::analysis

#include "morse_reading.h"

#include "band/lowpass.h"
#include "morse/morse_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace tonewick::analysis {
namespace {

char characterOf(const std::string& code) {
    static const std::map<std::string, char> characters = [] {
        std::map<std::string, char> table;
        for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?.,=")) {
            table.emplace(morse::codeFor(static_cast<unsigned char>(c)), c);
        }
        return table;
    }();
    const auto found = characters.find(code);
    return found != characters.end() ? found->second : '#';
}

} // namespace

std::vector<float> envelopeAt(std::span<const float> samples, double sampleRate, double pitchHz,
                              double bandwidthHz) {
    std::vector<double> i(samples.size());
    std::vector<double> q(samples.size());
    const double step = 2.0 * std::numbers::pi * pitchHz / sampleRate;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double phase = step * static_cast<double>(n);
        i[n] = samples[n] * std::cos(phase);
        q[n] = samples[n] * std::sin(phase);
    }
    for (std::vector<double>* part : {&i, &q}) {
        band::Lowpass4 forwards(sampleRate, bandwidthHz);
        for (double& x : *part) {
            x = forwards.process(x);
        }
        band::Lowpass4 backwards(sampleRate, bandwidthHz);
        for (auto x = part->rbegin(); x != part->rend(); ++x) {
            *x = backwards.process(*x);
        }
    }
    std::vector<float> envelope(samples.size());
    for (std::size_t n = 0; n < samples.size(); ++n) {
        envelope[n] = static_cast<float>(2.0 * std::hypot(i[n], q[n]));
    }
    return envelope;
}

// The highest of each block of a hundredth of the window, then the highest of the blocks
// within the window: close enough, and quick over minutes of sound.
std::vector<float> againstLocalPeak(std::span<const float> envelope, std::int64_t window,
                                    float floor) {
    const std::int64_t block = std::max<std::int64_t>(1, window / 100);
    const auto size = static_cast<std::int64_t>(envelope.size());
    std::vector<float> peaks(static_cast<std::size_t>((size + block - 1) / block), 0.0F);
    for (std::int64_t n = 0; n < size; ++n) {
        float& peak = peaks[static_cast<std::size_t>(n / block)];
        peak = std::max(peak, envelope[static_cast<std::size_t>(n)]);
    }
    const std::int64_t reach = window / block;
    const auto blocks = static_cast<std::int64_t>(peaks.size());
    std::vector<float> highest(peaks.size());
    for (std::int64_t b = 0; b < blocks; ++b) {
        const auto from = peaks.begin() + std::max<std::int64_t>(0, b - reach);
        const auto to = peaks.begin() + std::min(blocks, b + reach + 1);
        highest[static_cast<std::size_t>(b)] = std::max(floor, *std::max_element(from, to));
    }
    std::vector<float> scaled(envelope.size());
    for (std::int64_t n = 0; n < size; ++n) {
        scaled[static_cast<std::size_t>(n)] =
            envelope[static_cast<std::size_t>(n)] / highest[static_cast<std::size_t>(n / block)];
    }
    return scaled;
}

std::string readTickRuns(const std::vector<std::pair<bool, int>>& runs) {
    std::string text;
    std::string code;
    bool spaceOwed = false;
    for (const auto& [tone, ticks] : runs) {
        if (tone) {
            if (spaceOwed) {
                text += ' ';
                spaceOwed = false;
            }
            code += ticks <= 3 ? '.' : '-';
        } else if (ticks > 3 && !code.empty()) {
            text += characterOf(code);
            code.clear();
            spaceOwed = ticks > 8;
        }
    }
    return code.empty() ? text : text + characterOf(code);
}

std::int64_t onsetOf(std::span<const float> level, std::int64_t from) {
    auto onset = static_cast<std::size_t>(std::max<std::int64_t>(0, from));
    while (onset < level.size() && level[onset] <= 0.5F) {
        ++onset;
    }
    return static_cast<std::int64_t>(onset);
}

std::string readTicks(std::span<const float> level, std::int64_t from, std::int64_t ticks,
                      double tickFrames, double latency) {
    const auto to = static_cast<std::int64_t>(level.size());
    const std::int64_t onset = onsetOf(level, from);
    const double origin = static_cast<double>(onset) - latency;
    std::vector<std::pair<bool, int>> runs;
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        const auto begin = static_cast<std::int64_t>(origin + (tick + 0.25) * tickFrames);
        const auto end = static_cast<std::int64_t>(origin + (tick + 0.75) * tickFrames);
        if (end >= to) {
            break;
        }
        double sum = 0.0;
        for (std::int64_t n = begin; n < end; ++n) {
            sum += level[static_cast<std::size_t>(n)];
        }
        const bool tone = sum / static_cast<double>(end - begin) > 0.5;
        if (runs.empty() || runs.back().first != tone) {
            runs.emplace_back(tone, 0);
        }
        ++runs.back().second;
    }
    return readTickRuns(runs);
}

} // namespace tonewick::analysis

/*
 * Turns measured latencies and detected tones into the figures the benches report. The three
 * public functions are independent of each other: one summarises latencies, one reads tone and gap
 * lengths as text, and one compares the sample steps at a tone's edges with those in its middle.
 */
#include "edge_analysis.h"
#include "percentile.h"

#include "morse/morse_table.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tonewick::bench {
namespace {

// Capitals and digits come before lower case in byte order, so they win a shared code.
const std::map<std::string, char>& characterOfCode() {
    // Built once, on the first call. emplace() keeps the entry already there, so walking the bytes
    // upwards is what lets the lower byte win.
    static const std::map<std::string, char> table = [] {
        std::map<std::string, char> codes;
        for (int byte = 1; byte < 256; ++byte) {
            const std::string code = morse::codeFor(static_cast<unsigned char>(byte));
            if (code.find_first_not_of(".-") == std::string::npos) {
                codes.emplace(code, static_cast<char>(byte));
            }
        }
        return codes;
    }();
    return table;
}

char characterOf(const std::string& code) {
    const auto found = characterOfCode().find(code);
    return found == characterOfCode().end() ? '?' : found->second;
}

std::span<const float> window(std::span<const float> samples, double from, double to) {
    // Clamping comes before the conversion because a negative double has no valid unsigned value.
    // The second clamp starts at first, so a reversed range gives an empty window instead of a
    // huge length.
    const auto first = static_cast<std::size_t>(std::clamp(from, 0.0, double(samples.size())));
    const auto last =
        static_cast<std::size_t>(std::clamp(to, double(first), double(samples.size())));
    return samples.subspan(first, last - first);
}

} // namespace

Spread spreadOf(std::vector<double> valuesMs) {
    Spread spread;
    spread.count = valuesMs.size();
    if (valuesMs.empty()) {
        return spread;
    }
    spread.medianMs = percentile(valuesMs, 0.5);
    std::vector<double> deviations;
    // Latencies of 10, 12 and 20 ms have the median 12 and stray by 2, 0 and 8, so the largest
    // deviation is 8.
    for (double value : valuesMs) {
        deviations.push_back(std::fabs(value - spread.medianMs));
    }
    spread.p99DeviationMs = percentile(deviations, 0.99);
    spread.maxDeviationMs = *std::max_element(deviations.begin(), deviations.end());
    return spread;
}

std::string decodeMorse(const std::vector<analysis::ToneRun>& runs, double samplesPerTick) {
    std::string text;
    std::string code;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double toneTicks = double(runs[i].end - runs[i].begin) / samplesPerTick;
        // A dit lasts 2 ticks and a dah 6, so 4 lies midway and leaves room for measuring error
        // either way.
        code += toneTicks < 4.0 ? '.' : '-';
        const bool last = i + 1 == runs.size();
        // The last tone has no successor; the huge gap makes its character come out, while the
        // check on last below keeps a space from trailing the text.
        const double gapTicks =
            last ? 1e9 : double(runs[i + 1].begin - runs[i].end) / samplesPerTick;
        if (gapTicks >= 4.0) {
            text += characterOf(code);
            code.clear();
        }
        if (gapTicks >= 14.0 && !last) {
            text += ' ';
        }
    }
    return text;
}

EdgeSteps edgeSteps(std::span<const float> samples, const analysis::ToneRun& run,
                    double sampleRate) {
    const double ms = sampleRate / 1000.0;
    const double begin = double(run.begin);
    const double end = double(run.end);
    EdgeSteps steps;
    // The middle leaves out 3 ms after the onset and 8 ms before the end, which at 48000 Hz is 144
    // and 384 samples. A tone shorter than 11 ms has an empty middle.
    steps.steady = analysis::largestStep(window(samples, begin + 3 * ms, end - 8 * ms));
    steps.onset = analysis::largestStep(window(samples, begin - 1 * ms, begin + 3 * ms));
    steps.end = analysis::largestStep(window(samples, end - 8 * ms, end + 1 * ms));
    return steps;
}

} // namespace tonewick::bench

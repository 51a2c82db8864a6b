#include "latency_report.h"

#include "edge_analysis.h"

#include "playback/midi_output.h"

#include <algorithm>
#include <cstdio>

namespace tonewick::bench {
namespace {

namespace midi = playback::midi;

struct Edge {
    double latencyMs = 0;
    bool onset = true;
    int tickMs = 0;
    bool nearXrun = false; ///< the server lost a cycle between the send and the sound
};

// Pairs the i-th tone of the recording with the i-th Note On and the Note Off after it.
std::vector<Edge> pairEdges(const Recording& recording, const std::vector<TimedMessage>& sent,
                            const std::vector<analysis::ToneRun>& tones) {
    std::vector<Edge> edges;
    std::size_t tone = 0;
    for (const TimedMessage& message : sent) {
        const bool on = message.message == midi::kNoteOn;
        if ((!on && message.message != midi::kNoteOff) || tone >= tones.size()) {
            continue;
        }
        const std::size_t frame = on ? tones[tone].begin : tones[tone].end;
        tone += on ? 0 : 1;
        const double heardUs = recording.heardUs(frame);
        if (heardUs <= 0) {
            continue; // not in a recorded cycle
        }
        const double sentUs = recording.sentUs(message.sentAt);
        const bool nearXrun =
            recording.xrunBetween && recording.xrunBetween(sentUs - 20'000, heardUs + 5'000);
        edges.push_back({(heardUs - sentUs) / 1000.0, on, message.tickMs, nearXrun});
    }
    return edges;
}

std::vector<double> latencies(const std::vector<Edge>& edges, int tickMs, bool onsets,
                              bool clearOfXruns) {
    std::vector<double> values;
    for (const Edge& edge : edges) {
        if (edge.tickMs == tickMs && edge.onset == onsets && !(clearOfXruns && edge.nearXrun)) {
            values.push_back(edge.latencyMs);
        }
    }
    return values;
}

void printSpread(const char* label, const Spread& spread, bool absolute) {
    if (absolute) {
        std::printf("  %-24s n=%zu  median %.2f ms  jitter p99 %.2f ms  (max %.2f ms)\n", label,
                    spread.count, spread.medianMs, spread.p99DeviationMs, spread.maxDeviationMs);
    } else {
        std::printf("  %-24s n=%zu  jitter p99 %.2f ms  (max %.2f ms)\n", label, spread.count,
                    spread.p99DeviationMs, spread.maxDeviationMs);
    }
}

// Onsets and ends have medians of their own (the end detector waits for the release), so
// jitter is each edge's distance from the median of its kind.
double jitterOfBothP99(const std::vector<Edge>& edges, int tickMs, bool clearOfXruns) {
    const double onMedian = spreadOf(latencies(edges, tickMs, true, clearOfXruns)).medianMs;
    const double offMedian = spreadOf(latencies(edges, tickMs, false, clearOfXruns)).medianMs;
    std::vector<double> centred;
    for (const Edge& edge : edges) {
        if (edge.tickMs == tickMs && !(clearOfXruns && edge.nearXrun)) {
            centred.push_back(edge.latencyMs - (edge.onset ? onMedian : offMedian));
        }
    }
    return spreadOf(centred).p99DeviationMs;
}

void printLatencies(const std::vector<Edge>& edges, int tickMs, bool absolute) {
    printSpread("onset latency:", spreadOf(latencies(edges, tickMs, true, false)), absolute);
    printSpread("end latency:", spreadOf(latencies(edges, tickMs, false, false)), absolute);
    std::printf("  %-24s p99 %.2f ms\n",
                "jitter, both edges:", jitterOfBothP99(edges, tickMs, false));
    const auto clearEnds = latencies(edges, tickMs, false, true);
    if (clearEnds.size() != latencies(edges, tickMs, false, false).size()) {
        printSpread("onsets clear of xruns:", spreadOf(latencies(edges, tickMs, true, true)),
                    absolute);
        printSpread("ends clear of xruns:", spreadOf(clearEnds), absolute);
        std::printf("  %-24s p99 %.2f ms\n",
                    "both, clear of xruns:", jitterOfBothP99(edges, tickMs, true));
    }
}

void printSteps(const Recording& recording, const std::vector<analysis::ToneRun>& tones) {
    EdgeSteps worst;
    for (const auto& tone : tones) {
        const EdgeSteps steps = edgeSteps(recording.samples, tone, recording.rate);
        worst.steady = std::max(worst.steady, steps.steady);
        worst.onset = std::max(worst.onset, steps.onset);
        worst.end = std::max(worst.end, steps.end);
    }
    std::printf("  %-24s steady %.4f  onsets %.4f (%.2fx)  ends %.4f (%.2fx)\n",
                "largest step:", worst.steady, worst.onset, worst.onset / worst.steady, worst.end,
                worst.end / worst.steady);
}

std::size_t notesSent(const std::vector<TimedMessage>& sent, int tickMs) {
    return static_cast<std::size_t>(
        std::count_if(sent.begin(), sent.end(), [tickMs](const TimedMessage& message) {
            return message.tickMs == tickMs && message.message == midi::kNoteOn;
        }));
}

} // namespace

bool reportRuns(const Recording& recording, const std::vector<TimedMessage>& sent,
                const std::vector<int>& ticksMs, const std::string& text) {
    const float threshold = 0.1F * analysis::peak(recording.samples);
    // Gaps under 8 ms are a server's lost cycles inside one tone, not silence that was
    // sent: the shortest silence sent is two 10 ms ticks less the release.
    const auto tones = analysis::findToneRuns(recording.samples, threshold,
                                              static_cast<std::size_t>(recording.rate * 0.008));
    const auto edges = pairEdges(recording, sent, tones);
    std::printf("%zu tones found in the recording\n", tones.size());
    std::printf("Latency: Note On/Off leaving the player -> tone onset / end (-20 dB) as heard; "
                "jitter: |latency - median|\n");
    std::size_t firstTone = 0;
    bool allDecoded = true;
    for (int tick : ticksMs) {
        const std::size_t notes = notesSent(sent, tick);
        std::printf("tick %d ms: %zu notes sent\n", tick, notes);
        printLatencies(edges, tick, recording.absolute);
        const auto first =
            tones.begin() + static_cast<std::ptrdiff_t>(std::min(firstTone, tones.size()));
        const auto last =
            tones.begin() + static_cast<std::ptrdiff_t>(std::min(firstTone + notes, tones.size()));
        const std::vector<analysis::ToneRun> runTones(first, last);
        firstTone += notes;
        printSteps(recording, runTones);
        const std::string decoded = decodeMorse(runTones, recording.rate * tick / 1000.0);
        allDecoded = allDecoded && decoded == text;
        std::printf("  %-24s \"%s\" %s\n", "decoded:", decoded.c_str(),
                    decoded == text ? "(matches)" : "(DIFFERS from the text sent)");
    }
    return allDecoded;
}

} // namespace tonewick::bench

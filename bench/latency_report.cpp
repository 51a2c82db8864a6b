#include "latency_report.h"

#include "edge_analysis.h"

#include "playback/midi_output.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace tonewick::bench {
namespace {

namespace midi = playback::midi;

struct Edge {
    double latencyMs = 0;
    bool onset = true;
    int tickMs = 0;
    /// The server lost a cycle or was held up between the send and the sound, or shortly
    /// before the send (placed messages follow the stream's new timing within 50 ms).
    bool nearStall = false;
};

// The window after a send in which its tone must begin. With a recording of unknown start,
// the first Note On and the first tone fix where that window lies.
std::pair<double, double> pairingWindowUs(const Recording& recording,
                                          const std::vector<TimedMessage>& sent,
                                          const std::vector<analysis::ToneRun>& tones) {
    double offsetUs = 0;
    const auto firstOn = std::find_if(sent.begin(), sent.end(), [](const TimedMessage& message) {
        return message.message == midi::kNoteOn;
    });
    if (!recording.absolute && firstOn != sent.end() && !tones.empty()) {
        offsetUs = recording.heardUs(tones.front().begin) - recording.sentUs(firstOn->sentAt);
        return {offsetUs - 40'000, offsetUs + 100'000};
    }
    return {0, 150'000};
}

// Pairs each Note On with the first tone beginning in its window, and the Note Off after it
// with that tone's end. A tone lost or split by the server costs its own note, not every
// note after it.
std::vector<Edge> pairEdges(const Recording& recording, const std::vector<TimedMessage>& sent,
                            const std::vector<analysis::ToneRun>& tones) {
    const auto [fromUs, toUs] = pairingWindowUs(recording, sent, tones);
    std::vector<Edge> edges;
    std::size_t next = 0;
    const analysis::ToneRun* paired = nullptr;
    for (const TimedMessage& message : sent) {
        const bool on = message.message == midi::kNoteOn;
        if (!on && message.message != midi::kNoteOff) {
            continue;
        }
        const double sentUs = recording.sentUs(message.sentAt);
        if (on) {
            paired = nullptr;
            while (next < tones.size() && recording.heardUs(tones[next].begin) < sentUs + fromUs) {
                ++next;
            }
            if (next < tones.size() && recording.heardUs(tones[next].begin) <= sentUs + toUs) {
                paired = &tones[next++];
            }
        }
        if (paired == nullptr) {
            continue;
        }
        const double heardUs = recording.heardUs(on ? paired->begin : paired->end);
        const bool nearStall =
            recording.stallBetween && recording.stallBetween(sentUs - 60'000, heardUs + 5'000);
        edges.push_back({(heardUs - sentUs) / 1000.0, on, message.tickMs, nearStall});
    }
    return edges;
}

std::vector<double> latencies(const std::vector<Edge>& edges, int tickMs, bool onsets,
                              bool clearOfStalls) {
    std::vector<double> values;
    for (const Edge& edge : edges) {
        if (edge.tickMs == tickMs && edge.onset == onsets && !(clearOfStalls && edge.nearStall)) {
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
double jitterOfBothP99(const std::vector<Edge>& edges, int tickMs, bool clearOfStalls) {
    const double onMedian = spreadOf(latencies(edges, tickMs, true, clearOfStalls)).medianMs;
    const double offMedian = spreadOf(latencies(edges, tickMs, false, clearOfStalls)).medianMs;
    std::vector<double> centred;
    for (const Edge& edge : edges) {
        if (edge.tickMs == tickMs && !(clearOfStalls && edge.nearStall)) {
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
        printSpread("onsets clear of stalls:", spreadOf(latencies(edges, tickMs, true, true)),
                    absolute);
        printSpread("ends clear of stalls:", spreadOf(clearEnds), absolute);
        std::printf("  %-24s p99 %.2f ms\n",
                    "both, clear of stalls:", jitterOfBothP99(edges, tickMs, true));
    }
}

// A cycle the server lost breaks the recorded waveform itself; such tones say nothing
// about the synthesizer's edges.
bool recordedWhole(const Recording& recording, const analysis::ToneRun& tone) {
    return !recording.stallBetween ||
           !recording.stallBetween(recording.heardUs(tone.begin) - 20'000,
                                   recording.heardUs(tone.end) + 20'000);
}

void printSteps(const Recording& recording, const std::vector<analysis::ToneRun>& tones) {
    EdgeSteps worst;
    std::size_t skipped = 0;
    for (const auto& tone : tones) {
        if (!recordedWhole(recording, tone)) {
            ++skipped;
            continue;
        }
        const EdgeSteps steps = edgeSteps(recording.samples, tone, recording.rate);
        worst.steady = std::max(worst.steady, steps.steady);
        worst.onset = std::max(worst.onset, steps.onset);
        worst.end = std::max(worst.end, steps.end);
    }
    std::printf("  %-24s steady %.4f  onsets %.4f (%.2fx)  ends %.4f (%.2fx)",
                "largest step:", worst.steady, worst.onset, worst.onset / worst.steady, worst.end,
                worst.end / worst.steady);
    std::printf(skipped > 0 ? "  (%zu tones near lost cycles left out)\n" : "\n", skipped);
}

std::size_t notesSent(const std::vector<TimedMessage>& sent, int tickMs) {
    return static_cast<std::size_t>(
        std::count_if(sent.begin(), sent.end(), [tickMs](const TimedMessage& message) {
            return message.tickMs == tickMs && message.message == midi::kNoteOn;
        }));
}

// The tones heard while the messages of one tick length were being sent.
std::vector<analysis::ToneRun> tonesOfRun(const Recording& recording,
                                          const std::vector<TimedMessage>& sent,
                                          const std::vector<analysis::ToneRun>& tones, int tickMs,
                                          std::pair<double, double> windowUs) {
    double fromUs = std::numeric_limits<double>::max();
    double toUs = std::numeric_limits<double>::lowest();
    for (const TimedMessage& message : sent) {
        if (message.tickMs == tickMs) {
            fromUs = std::min(fromUs, recording.sentUs(message.sentAt));
            toUs = std::max(toUs, recording.sentUs(message.sentAt));
        }
    }
    std::vector<analysis::ToneRun> run;
    for (const auto& tone : tones) {
        const double begin = recording.heardUs(tone.begin);
        if (begin >= fromUs + windowUs.first && begin <= toUs + windowUs.second) {
            run.push_back(tone);
        }
    }
    return run;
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
    const auto window = pairingWindowUs(recording, sent, tones);
    bool allDecoded = true;
    for (int tick : ticksMs) {
        const std::size_t notes = notesSent(sent, tick);
        std::printf("tick %d ms: %zu notes sent\n", tick, notes);
        printLatencies(edges, tick, recording.absolute);
        const std::vector<analysis::ToneRun> runTones =
            tonesOfRun(recording, sent, tones, tick, window);
        printSteps(recording, runTones);
        const std::string decoded = decodeMorse(runTones, recording.rate * tick / 1000.0);
        allDecoded = allDecoded && decoded == text;
        std::printf("  %-24s \"%s\" %s\n", "decoded:", decoded.c_str(),
                    decoded == text ? "(matches)" : "(DIFFERS from the text sent)");
    }
    return allDecoded;
}

} // namespace tonewick::bench

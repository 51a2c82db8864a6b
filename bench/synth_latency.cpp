// Plays Morse through the tone player into the built-in synthesizer on a running JACK
// server, records the synthesizer's ports, and compares each tone's onset and end with the
// instant its Note On or Note Off left the player. Run it through synth_latency.sh, which
// starts a JACK server with the dummy driver for it.
#include "clock_map.h"
#include "edge_analysis.h"
#include "jack_capture.h"
#include "timed_output.h"

#include "morse/morse_encoder.h"
#include "playback/synth_output.h"
#include "playback/tone_player.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tonewick;
using bench::TimedMessage;

struct Options {
    std::string text = "CQ CQ DE TONEWICK PARIS 73 THE QUICK BROWN FOX 0123456789";
    std::vector<int> ticksMs = {10, 48};
    bool placeAtSamples = true;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--text") {
            options.text = argv[i + 1];
        } else if (flag == "--timing") {
            options.placeAtSamples = std::string(argv[i + 1]) != "buffer";
        } else if (flag == "--ticks") {
            options.ticksMs.clear();
            std::stringstream list(argv[i + 1]);
            for (std::string tick; std::getline(list, tick, ',');) {
                options.ticksMs.push_back(std::stoi(tick));
            }
        }
    }
    return options;
}

void waitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void playOnce(playback::TonePlayer& player, const morse::SharedScript& script, int tickMs) {
    QEventLoop loop;
    QObject::connect(&player, &playback::TonePlayer::finished, &loop, &QEventLoop::quit);
    player.loadScript(script);
    player.play(tickMs);
    loop.exec();
}

struct Edge {
    double latencyMs = 0;
    bool onset = true;
    int tickMs = 0;
};

struct Run {
    int tickMs = 0;
    std::vector<analysis::ToneRun> tones;
};

// Pairs the i-th tone of the recording with the i-th Note On and the Note Off after it.
std::vector<Edge> pairEdges(const std::vector<TimedMessage>& sent,
                            const std::vector<analysis::ToneRun>& tones,
                            const bench::JackCapture& capture, const bench::ClockMap& clock,
                            double outputLatencyUs) {
    std::vector<Edge> edges;
    std::size_t tone = 0;
    for (const TimedMessage& message : sent) {
        const bool on = message.message == playback::midi::kNoteOn;
        if ((!on && message.message != playback::midi::kNoteOff) || tone >= tones.size()) {
            continue;
        }
        const std::size_t frame = on ? tones[tone].begin : tones[tone].end;
        const double frameUs = capture.frameTimeUs(frame);
        tone += on ? 0 : 1;
        if (frameUs <= 0) {
            continue; // not in a recorded cycle
        }
        const double heardUs = frameUs + outputLatencyUs;
        edges.push_back({(heardUs - clock.toJackUs(message.sentAt)) / 1000.0, on, message.tickMs});
    }
    return edges;
}

std::vector<double> latencies(const std::vector<Edge>& edges, int tickMs, int kind) {
    std::vector<double> values;
    for (const Edge& edge : edges) {
        if (edge.tickMs == tickMs && (kind < 0 || edge.onset == (kind == 1))) {
            values.push_back(edge.latencyMs);
        }
    }
    return values;
}

void printSpread(const char* label, const bench::Spread& spread) {
    std::printf("  %-22s n=%zu  median %.2f ms  jitter p99 %.2f ms  (max %.2f ms)\n", label,
                spread.count, spread.medianMs, spread.p99DeviationMs, spread.maxDeviationMs);
}

// The onset and end medians differ by the release the end detector waits for, so jitter
// is each edge's distance from the median of its own kind.
double combinedJitterP99(const std::vector<Edge>& edges, int tickMs) {
    const double onMedian = bench::spreadOf(latencies(edges, tickMs, 1)).medianMs;
    const double offMedian = bench::spreadOf(latencies(edges, tickMs, 0)).medianMs;
    std::vector<double> centred;
    for (const Edge& edge : edges) {
        if (edge.tickMs == tickMs) {
            centred.push_back(edge.latencyMs - (edge.onset ? onMedian : offMedian));
        }
    }
    return bench::spreadOf(centred).p99DeviationMs;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parseOptions(argc, argv);

    morse::MorseEncoder encoder;
    encoder.encodeScript(options.text);
    const morse::SharedScript script = encoder.shareScript();
    double seconds = 3.0;
    for (int tick : options.ticksMs) {
        seconds += static_cast<double>(script->size() + 1) * tick / 1000.0 + 0.5;
    }

    std::string error;
    bench::JackCapture capture;
    if (!capture.open(seconds, error)) {
        std::fprintf(stderr, "synth_latency: %s\n", error.c_str());
        return 1;
    }

    playback::SynthSettings settings;
    settings.audioDrivers = {"jack"};
    settings.placeAtSamples = options.placeAtSamples;
    auto log = std::make_shared<bench::SendLog>();
    playback::TonePlayer player(std::make_unique<bench::TimedOutput>(
        std::make_unique<playback::SynthOutput>(settings), log));
    int errors = 0;
    QObject::connect(&player, &playback::TonePlayer::errorOccurred, [&](const QString& text) {
        std::fprintf(stderr, "synth_latency: %s\n", qPrintable(text));
        ++errors;
    });
    player.openOutput();
    if (errors > 0 || !capture.connectFrom("Tonewick:left", error)) {
        std::fprintf(stderr, "synth_latency: %s\n", error.c_str());
        return 1;
    }
    waitMs(500); // the server works out port latencies after the connection
    const double rate = capture.sampleRate();
    const std::uint32_t outputLatency = capture.playbackLatencyFrames("Tonewick:left");

    bench::ClockMap clock;
    clock.calibrateStart();
    capture.start();
    for (int tick : options.ticksMs) {
        log->tickMs = tick;
        playOnce(player, script, tick);
        waitMs(400);
    }
    capture.stop();
    clock.calibrateEnd();
    player.shutdown();

    const std::vector<float> samples = capture.samples();
    const float threshold = 0.1F * analysis::peak(samples);
    const auto tones = analysis::findToneRuns(samples, threshold, std::size_t(rate * 0.005));
    const auto edges = pairEdges(log->messages, tones, capture, clock, outputLatency * 1e6 / rate);

    std::printf("JACK dummy server: %.0f Hz, %u frames per period, output latency %u frames "
                "(%.2f ms), xruns while recording: %d\n%zu tones found in the recording\n",
                rate, jack_get_buffer_size(capture.client()), outputLatency,
                outputLatency * 1000.0 / rate, capture.xruns(), tones.size());
    std::printf("Messages %s\n", options.placeAtSamples
                                     ? "placed on their own samples"
                                     : "applied at the start of the next buffer");
    std::printf("Latency: Note On/Off leaving the player -> tone onset / end (-20 dB) at the "
                "speaker; jitter: |latency - median|\n");
    std::size_t firstTone = 0;
    bool allDecoded = true;
    for (int tick : options.ticksMs) {
        const auto onsets = latencies(edges, tick, 1);
        const auto notes = std::count_if(
            log->messages.begin(), log->messages.end(), [tick](const TimedMessage& message) {
                return message.tickMs == tick && message.message == playback::midi::kNoteOn;
            });
        std::printf("tick %d ms: %zu notes sent\n", tick, static_cast<std::size_t>(notes));
        printSpread("onset latency:", bench::spreadOf(onsets));
        printSpread("end latency:", bench::spreadOf(latencies(edges, tick, 0)));
        std::printf("  %-22s p99 %.2f ms\n", "jitter, both edges:", combinedJitterP99(edges, tick));

        const std::vector<analysis::ToneRun> runTones(
            tones.begin() + static_cast<std::ptrdiff_t>(std::min(firstTone, tones.size())),
            tones.begin() +
                static_cast<std::ptrdiff_t>(std::min(firstTone + onsets.size(), tones.size())));
        firstTone += onsets.size();
        bench::EdgeSteps worst;
        for (const auto& tone : runTones) {
            const auto steps = bench::edgeSteps(samples, tone, rate);
            worst.steady = std::max(worst.steady, steps.steady);
            worst.onset = std::max(worst.onset, steps.onset);
            worst.end = std::max(worst.end, steps.end);
        }
        std::printf("  %-22s steady %.4f  onsets %.4f (%.2fx)  ends %.4f (%.2fx)\n",
                    "largest step:", worst.steady, worst.onset, worst.onset / worst.steady,
                    worst.end, worst.end / worst.steady);
        const std::string decoded = bench::decodeMorse(runTones, rate * tick / 1000.0);
        const bool matches = decoded == options.text;
        allDecoded = allDecoded && matches;
        std::printf("  %-22s \"%s\" %s\n", "decoded:", decoded.c_str(),
                    matches ? "(matches)" : "(DIFFERS from the text sent)");
    }
    return allDecoded ? 0 : 2;
}

// Plays random five-character groups through the tone player into the built-in synthesizer
// on a PulseAudio server for a long stretch, then reads what the server's monitor recorded
// and counts the tones that came through split in two: the dropouts a learner hears as a
// dah turned into two dits. Run it through synth_dropouts.sh, which starts a private server
// with a null sink, records its monitor with parec, counts the server's underruns and runs
// this once at rest and once with every core kept busy.
#include "edge_analysis.h"
#include "event_wait.h"
#include "tone_analysis.h"

#include "callsigns/seeded_draw.h"
#include "morse/morse_encoder.h"
#include "playback/synth_output.h"
#include "playback/tone_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tonewick;

struct Options {
    double minutes = 10.0;
    int tickMs = 24;
    int periodSize = 0; ///< frames per buffer; 0: the synthesizer's own choice
    int queueMs = 0;    ///< what the server keeps queued; 0: the synthesizer's own choice
    std::string recording;
    std::string label = "run";
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--minutes") {
            options.minutes = std::stod(value);
        } else if (flag == "--tick") {
            options.tickMs = std::stoi(value);
        } else if (flag == "--period") {
            options.periodSize = std::stoi(value);
        } else if (flag == "--queue-ms") {
            options.queueMs = std::stoi(value);
        } else if (flag == "--pulse-recording") {
            options.recording = value;
        } else if (flag == "--label") {
            options.label = value;
        }
    }
    return options;
}

// Letters and digits, so that every character decodes back unambiguously.
std::string randomGroups(std::size_t ticksWanted, std::uint32_t seed) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937_64 draw(seed); // the seeded draws: the same groups on every standard library
    std::string text;
    while (morse::encodeTextToScript(text).size() < ticksWanted) {
        std::string group;
        for (int i = 0; i < 5; ++i) {
            group += kAlphabet[callsigns::uniformIndex(draw, kAlphabet.size())];
        }
        text += (text.empty() ? "" : " ") + group;
    }
    return text;
}

std::size_t tonesIn(const std::string& script) {
    std::size_t tones = 0;
    char previous = ' ';
    for (const char byte : script) {
        tones += byte == 't' && previous != 't' ? 1 : 0;
        previous = byte;
    }
    return tones;
}

// Prints each change of the stream's queue while the run plays, with the time into the run:
// which stall made it grow, and whether it grew before or after an underrun.
class QueueTimeline {
public:
    QueueTimeline(const playback::SynthOutput& synth, std::string label)
        : synth_(synth), label_(std::move(label)), last_(synth.queueReport()) {
        started_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(20);
    }

private:
    void poll() {
        const auto now = synth_.queueReport();
        if (now.queuedMs != last_.queuedMs || now.underruns != last_.underruns ||
            now.nearMisses != last_.nearMisses) {
            std::printf("  %s at %.2f s: queue %d ms after %d underruns, %d near misses\n",
                        label_.c_str(), started_.elapsed() / 1000.0, now.queuedMs,
                        now.underruns - last_.underruns, now.nearMisses - last_.nearMisses);
            last_ = now;
        }
    }

    const playback::SynthOutput& synth_;
    std::string label_;
    playback::SynthOutput::QueueReport last_;
    QElapsedTimer started_;
    QTimer timer_;
};

bool play(const Options& options, const std::string& script) {
    playback::SynthSettings settings;
    settings.audioDrivers = {"pulseaudio"};
    if (options.periodSize > 0) {
        settings.periodSize = options.periodSize;
    }
    if (options.queueMs > 0) {
        settings.pulseQueueMs = options.queueMs;
    }
    auto output = std::make_unique<playback::SynthOutput>(settings);
    const playback::SynthOutput& synth = *output;
    playback::TonePlayer player(std::move(output));
    bool failed = false;
    QObject::connect(&player, &playback::TonePlayer::errorOccurred, [&](const QString& text) {
        std::fprintf(stderr, "synth_dropouts: %s\n", qPrintable(text));
        failed = true;
    });
    player.openOutput();
    if (failed) {
        return false;
    }
    bench::waitMs(500);
    const auto before = synth.queueReport();
    QEventLoop loop;
    QObject::connect(&player, &playback::TonePlayer::finished, &loop, &QEventLoop::quit);
    auto timeline = std::make_unique<QueueTimeline>(synth, options.label);
    player.loadScript(std::make_shared<const std::string>(script));
    player.play(options.tickMs);
    loop.exec();
    timeline.reset();
    // The queue the stream settled on, before the run's end lets it start short again.
    const auto queue = synth.queueReport();
    std::printf("%s: queue settled at %d ms; in the run the stream saw %d underruns (%d before "
                "it) and %d near misses; the least it was ahead of the speaker %d ms\n",
                options.label.c_str(), queue.queuedMs, queue.underruns - before.underruns,
                before.underruns, queue.nearMisses - before.nearMisses, queue.lowestAheadMs);
    bench::waitMs(400);
    player.shutdown();
    bench::waitMs(300); // what parec still holds
    return true;
}

// Where the decoded text first parts from what was sent, so that a mismatch can be told
// apart from a recording cut short at either end.
void printDifference(const std::string& sent, const std::string& heard) {
    const auto parting = std::mismatch(sent.begin(), sent.end(), heard.begin(), heard.end());
    const auto at = static_cast<std::size_t>(parting.first - sent.begin());
    const std::size_t from = at < 20 ? 0 : at - 20;
    std::printf(
        "  first difference at character %zu of %zu (heard %zu):\n  sent:  %s\n  heard: %s\n", at,
        sent.size(), heard.size(), sent.substr(from, 50).c_str(), heard.substr(from, 50).c_str());
}

// A real gap is at least two ticks (one dit) long; a dropout inside a tone is far shorter.
void report(const Options& options, const std::string& text, std::size_t tonesSent,
            const std::vector<float>& samples) {
    constexpr double kRate = 48000.0;
    const float threshold = 0.1F * analysis::peak(samples);
    // Wide enough to bridge a square wave's zero crossings, narrow enough to see 3 ms gaps.
    const auto minGap = static_cast<std::size_t>(0.0025 * kRate);
    const auto runs = analysis::findToneRuns(samples, threshold, minGap);
    const double samplesPerTick = options.tickMs * kRate / 1000.0;
    std::size_t splits = 0;
    double longestSplitMs = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        const double gap = double(runs[i].begin - runs[i - 1].end);
        if (gap < samplesPerTick) {
            ++splits;
            longestSplitMs = std::max(longestSplitMs, gap * 1000.0 / kRate);
            if (splits <= 10) {
                std::printf(
                    "  split at %.3f s: %.1f ms of tone, a gap of %.1f ms, %.1f ms of tone\n",
                    double(runs[i - 1].end) / kRate,
                    double(runs[i - 1].end - runs[i - 1].begin) * 1000.0 / kRate,
                    gap * 1000.0 / kRate, double(runs[i].end - runs[i].begin) * 1000.0 / kRate);
            }
        }
    }
    const std::string heard = bench::decodeMorse(runs, samplesPerTick);
    std::printf("%s: %.1f s recorded, peak %.3f; tones sent %zu, heard %zu; split tones %zu "
                "(longest gap %.1f ms); decoded text %s\n",
                options.label.c_str(), samples.size() / kRate, analysis::peak(samples), tonesSent,
                runs.size(), splits, longestSplitMs, heard == text ? "matches" : "DIFFERS");
    if (heard != text) {
        printDifference(text, heard);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parseOptions(argc, argv);
    const auto ticks = static_cast<std::size_t>(options.minutes * 60000.0 / options.tickMs);
    const std::string text = randomGroups(ticks, 4242);
    const std::string script = morse::encodeTextToScript(text);
    if (!play(options, script)) {
        return 1;
    }
    report(options, text, tonesIn(script), analysis::readFloatFile(options.recording));
    return 0;
}

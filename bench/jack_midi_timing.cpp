// Plays Morse through the tone player into a JACK MIDI port twice, once through the
// program's own JACK output and once through RtMidi, records what arrives with the frame of
// every event, and compares each event's frame with the frame of its send. Run it through
// jack_midi_timing.sh (private JACK servers, dummy driver, 64, 256 and 1,024-frame periods).
#include "event_wait.h"
#include "jack_midi_capture.h"
#include "percentile.h"

#include "morse/morse_encoder.h"
#include "playback/jack_midi_output.h"
#include "playback/rtmidi_output.h"
#include "playback/tone_player.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tonewick;
using bench::percentile;
using Capture = bench::JackMidiCapture;

// Shorter than the waits of 500 ms before and 300 ms after the text. The capture's frame count
// leaves out the pause between the two runs, so a longer reach could mix cycles of one run with
// those of the other.
constexpr std::int64_t kReferenceReachNs = 250'000'000;
// Sends this close to a reported xrun, before or after it, are counted but not measured.
constexpr std::int64_t kLostCycleReachNs = 300'000'000;

struct Options {
    std::string text = "CQ CQ DE TONEWICK PARIS 73 THE QUICK BROWN FOX 0123456789";
    int tickMs = 10;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    // Arguments are read in pairs: an unknown flag is skipped with its value, and a last flag
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--text") {
            options.text = argv[i + 1];
        } else if (flag == "--tick") {
            options.tickMs = std::stoi(argv[i + 1]);
        }
    }
    return options;
}

std::int64_t steadyNs() {
    return playback::steadyNowNs();
}

// Notes the instant of every send and hands it on with that instant.
class StampingOutput final : public playback::MidiOutput {
public:
    using Send = std::function<std::uint32_t(std::uint32_t message, std::int64_t sentNs)>;
    // The log is held by reference and belongs to the caller, so it has to outlive this output.
    StampingOutput(std::unique_ptr<playback::MidiOutput> output, Send send,
                   std::vector<std::int64_t>& log)
        : output_(std::move(output)), send_(std::move(send)), log_(log) {}
    std::string name() const override { return output_->name(); }
    bool open() override { return output_->open(); }
    std::uint32_t send(std::uint32_t message) override {
        // Stamped before the message is handed on, so the time spent in the send itself counts as
        // latency.
        const std::int64_t now = steadyNs();
        log_.push_back(now);
        return send_(message, now);
    }
    void close() override { output_->close(); }
    std::string errorText() const override { return output_->errorText(); }

private:
    // send_ reaches this same object through a raw pointer, so the two are kept together here.
    std::unique_ptr<playback::MidiOutput> output_;
    Send send_;
    std::vector<std::int64_t>& log_;
};

std::unique_ptr<playback::MidiOutput> stampedOutput(bool native, const playback::OutputChoice& port,
                                                    std::vector<std::int64_t>& log) {
    if (native) {
        auto output = std::make_unique<playback::JackMidiOutput>(port);
        // Taken before the move; the object stays at its address on the heap when its ownership
        // passes on.
        auto* jack = output.get();
        // The native output is given the stamped instant along with the message.
        return std::make_unique<StampingOutput>(
            std::move(output), [jack](auto message, auto at) { return jack->sendAt(message, at); },
            log);
    }
    auto output = std::make_unique<playback::RtMidiOutput>(port);
    auto* rtmidi = output.get();
    // RtMidi's send takes the message alone, so the instant goes into the log but not to the
    // output.
    return std::make_unique<StampingOutput>(
        std::move(output), [rtmidi](auto message, auto) { return rtmidi->send(message); }, log);
}

// The two lists are matched by index: the event at place i is taken as the arrival of the send at
// place i.
struct Run {
    std::string name;
    std::vector<std::int64_t> sentNs;
    std::vector<Capture::Event> events;
};

Run playThrough(bool native, const playback::OutputChoice& port, Capture& capture,
                const Options& options) {
    Run run{native ? "native JACK" : "RtMidi JACK", {}, {}};
    // Both runs share one capture, which keeps the events of the first, so the second run takes
    // only those after this count.
    const std::size_t eventsBefore = capture.events().size();
    playback::TonePlayer player(stampedOutput(native, port, run.sentNs));
    QObject::connect(&player, &playback::TonePlayer::errorOccurred, [](const QString& text) {
        std::fprintf(stderr, "jack_midi_timing: %s\n", qPrintable(text));
    });
    // Started before the output opens, because opening already sends a message; missing it would
    // shift every later pair by one.
    capture.start();
    player.openOutput();
    bench::waitMs(500); // connected, and the output's clock has seen some cycles
    QEventLoop loop;
    QObject::connect(&player, &playback::TonePlayer::finished, &loop, &QEventLoop::quit);
    player.loadScript(std::make_shared<const std::string>(morse::encodeTextToScript(options.text)));
    player.play(options.tickMs);
    loop.exec();
    // Lets the last messages arrive before the recording stops.
    bench::waitMs(300);
    capture.stop();
    player.shutdown();
    const auto events = capture.events();
    run.events.assign(events.begin() + static_cast<std::ptrdiff_t>(eventsBefore), events.end());
    return run;
}

// Where the server's frames lie on the steady clock around @p atNs: the earliest wake-up of
// the cycles within a quarter second on either side.
double referenceLeadNs(const std::vector<Capture::Cycle>& cycles, double rate, std::int64_t atNs) {
    double lead = 1e300;
    for (const auto& cycle : cycles) {
        if (std::llabs(cycle.wakeNs - atNs) <= kReferenceReachNs) {
            // At 48,000 Hz frame 4,800 lies at 100,000,000 ns, so a wake-up at 5,100,200,000 ns
            // gives a lead of 5,000,200,000 ns.
            lead = std::min(lead, cycle.wakeNs - cycle.firstFrame * 1e9 / rate);
        }
    }
    return lead;
}

bool nearLostCycles(const std::vector<std::int64_t>& xruns, std::int64_t atNs) {
    return std::any_of(xruns.begin(), xruns.end(), [atNs](std::int64_t x) {
        return std::llabs(x - atNs) <= kLostCycleReachNs;
    });
}

struct Intervals {
    double shareWithin = 0; ///< percent of intervals kept to a frame
    double worst = 0;       ///< frames
};

// Each interval between two events against the interval between their sends: what a
// learner hears, whatever the latency. Intervals near lost cycles are left out.
Intervals intervalErrors(const Run& run, const std::vector<std::int64_t>& xruns, double rate) {
    const std::size_t count = std::min(run.sentNs.size(), run.events.size());
    int measured = 0;
    int within = 0;
    Intervals intervals;
    // From the first note on: the instrument goes out while the client is starting.
    for (std::size_t i = 2; i < count; ++i) {
        if (nearLostCycles(xruns, run.sentNs[i - 1]) || nearLostCycles(xruns, run.sentNs[i])) {
            continue;
        }
        const double exact = double(run.sentNs[i] - run.sentNs[i - 1]) * rate / 1e9;
        const double error =
            std::abs(double(run.events[i].frame - run.events[i - 1].frame) - exact);
        ++measured;
        within += error <= 1.0 ? 1 : 0;
        intervals.worst = std::max(intervals.worst, error);
    }
    intervals.shareWithin = measured > 0 ? 100.0 * within / measured : 0.0;
    return intervals;
}

void report(const Run& run, const Capture& capture) {
    const double rate = capture.sampleRate();
    const auto cycles = capture.cycles();
    const auto xruns = capture.xruns();
    // The instrument goes out as the output opens, before the measured text.
    const std::size_t count = std::min(run.sentNs.size(), run.events.size());
    std::vector<double> offsets;
    std::size_t nearLost = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (nearLostCycles(xruns, run.sentNs[i])) {
            ++nearLost;
            continue;
        }
        const double sentFrame =
            (run.sentNs[i] - referenceLeadNs(cycles, rate, run.sentNs[i])) * rate / 1e9;
        offsets.push_back(static_cast<double>(run.events[i].frame) - sentFrame);
    }
    const double latency = percentile(offsets, 0.5);
    std::vector<double> errors;
    for (const double offset : offsets) {
        errors.push_back(std::abs(offset - latency));
    }
    const Intervals intervals = intervalErrors(run, xruns, rate);
    std::printf("%6u  %-12s %6zu %6zu %6zu  %8.2f %8.2f %8.2f  %7.1f (%5.2f ms)  %6.1f %% %6.2f\n",
                capture.periodFrames(), run.name.c_str(), run.sentNs.size(), run.events.size(),
                nearLost, percentile(errors, 0.5), percentile(errors, 0.99),
                percentile(errors, 1.0), latency, latency * 1000 / rate, intervals.shareWithin,
                intervals.worst);
}

int measure(const Options& options) {
    Capture capture;
    std::string error;
    // Room for both runs, reckoned as one tick for each character of the script plus 3 s for the
    // waits around it: 2,000 characters at 10 ms give 2 * (20 + 3) = 46 s.
    const double seconds =
        2 * (morse::encodeTextToScript(options.text).size() * options.tickMs / 1000.0 + 3);
    if (!capture.open(seconds, error)) {
        std::fprintf(stderr, "jack_midi_timing: %s\n", error.c_str());
        return 1;
    }
    const playback::OutputChoice port{playback::OutputChoice::Kind::MidiPort, "JACK",
                                      capture.portName(), capture.portName() + " (JACK)"};
    const Run native = playThrough(true, port, capture, options);
    const Run rtmidi = playThrough(false, port, capture, options);
    // Reported after both runs, when the recording has stopped and the capture can be read.
    report(native, capture);
    report(rtmidi, capture);
    // The table is printed even when messages were lost; the exit code 2 tells this apart from 1,
    // a capture that could not open.
    if (native.events.size() != native.sentNs.size() ||
        rtmidi.events.size() != rtmidi.sentNs.size()) {
        std::fprintf(stderr, "jack_midi_timing: messages were lost\n");
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before measure() runs, as the player's signals and the waiting need Qt's event
    // loop.
    QCoreApplication app(argc, argv);
    return measure(parseOptions(argc, argv));
}

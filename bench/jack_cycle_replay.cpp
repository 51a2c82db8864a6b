// How steadily the JACK output's scheduler maps the steady clock onto a server's frames:
// the cycles' wake-ups of a running server are recorded (or read from a file recorded
// before), then replayed through MidiCycleScheduler with a message sent on every tick of a
// drill at 44 WPM, each taken by the first cycle that wakes after it, as the process
// callback takes them. Run it through jack_cycle_replay.sh (a private server, dummy driver,
// with and without other load); the same recording replayed by two builds compares them.
//   jack_cycle_replay record SECONDS FILE   the wake-ups of SECONDS into FILE
//   jack_cycle_replay replay FILE [--log] [--drift PPM]
//                                           the figures; --log: the mapping per cycle;
//                                           --drift: the server's frames that much slower
//   jack_cycle_replay SECONDS               both, without a file
#include "jack_midi_capture.h"
#include "percentile.h"

#include "morse/spacing.h"
#include "playback/midi_cycle_scheduler.h"
#include "playback/short_message.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tonewick;
using bench::percentile;
using Capture = bench::JackMidiCapture;

constexpr std::int64_t kLostCycleReachNs = 300'000'000;

struct Trace {
    double rate = 48000.0;
    std::uint32_t frames = 256;
    std::vector<Capture::Cycle> cycles;
    std::vector<std::int64_t> xruns;
};

bool record(double seconds, Trace& trace) {
    Capture capture;
    std::string error;
    if (!capture.open(seconds + 1, error)) {
        std::fprintf(stderr, "jack_cycle_replay: %s\n", error.c_str());
        return false;
    }
    capture.start();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    capture.stop();
    trace = {capture.sampleRate(), capture.periodFrames(), capture.cycles(), capture.xruns()};
    return true;
}

void save(const Trace& trace, const std::string& path) {
    std::ofstream out(path);
    out << "rate " << trace.rate << " frames " << trace.frames << '\n';
    for (const auto& cycle : trace.cycles) {
        out << "cycle " << cycle.firstFrame << ' ' << cycle.wakeNs << '\n';
    }
    for (const std::int64_t at : trace.xruns) {
        out << "xrun " << at << '\n';
    }
}

bool load(const std::string& path, Trace& trace) {
    std::ifstream in(path);
    std::string word;
    if (!(in >> word >> trace.rate >> word >> trace.frames)) {
        return false;
    }
    while (in >> word) {
        if (word == "cycle") {
            Capture::Cycle cycle;
            in >> cycle.firstFrame >> cycle.wakeNs;
            trace.cycles.push_back(cycle);
        } else if (word == "xrun") {
            std::int64_t at = 0;
            in >> at;
            trace.xruns.push_back(at);
        }
    }
    return !trace.cycles.empty();
}

// The server's frames @p ppm slower than the steady clock (faster when negative), as a
// sound card's crystal runs: the wake-ups are stretched against the frames.
void drift(Trace& trace, double ppm) {
    const std::int64_t startNs = trace.cycles.front().wakeNs;
    for (auto& cycle : trace.cycles) {
        cycle.wakeNs = startNs + std::llround(double(cycle.wakeNs - startNs) * (1 + ppm * 1e-6));
    }
    for (std::int64_t& at : trace.xruns) {
        at = startNs + std::llround(double(at - startNs) * (1 + ppm * 1e-6));
    }
}

struct Sent {
    std::int64_t sentNs = 0;
    std::int64_t frame = -1; ///< where it was written
    std::int64_t onTime = 0; ///< the frame the mapping gave when it was taken
    bool nearLost = false;   ///< within reach of a lost cycle
};

bool nearXrun(const Trace& trace, std::int64_t atNs) {
    for (const std::int64_t at : trace.xruns) {
        if (std::llabs(at - atNs) <= kLostCycleReachNs) {
            return true;
        }
    }
    return false;
}

// The replay: what the process callback does with these wake-ups, a message on every tick.
std::vector<Sent> replay(const Trace& trace, bool log) {
    playback::MidiCycleScheduler scheduler(trace.rate);
    const auto tickNs = static_cast<double>(morse::exactTickForWpm(44.0).count());
    std::vector<Sent> sent;
    const std::int64_t firstNs = trace.cycles.front().wakeNs + 1'000'000'000;
    for (double at = double(firstNs); at < double(trace.cycles.back().wakeNs) - 1e8; at += tickNs) {
        sent.push_back({std::llround(at), -1, 0, nearXrun(trace, std::llround(at))});
    }
    std::size_t taken = 0;
    std::size_t written = 0;
    std::size_t xrun = 0;
    std::int64_t lastWakeNs = 0;
    bool inRun = false; // one run for every message, as a long text plays
    for (const auto& cycle : trace.cycles) {
        for (; xrun < trace.xruns.size() && trace.xruns[xrun] <= cycle.wakeNs; ++xrun) {
            if (trace.xruns[xrun] > lastWakeNs) {
                scheduler.restartClock();
            }
        }
        lastWakeNs = cycle.wakeNs;
        scheduler.beginCycle(
            {static_cast<std::uint32_t>(cycle.firstFrame), trace.frames, cycle.wakeNs});
        if (log) {
            std::printf("cycle %lld wake %lld mapping %lld\n",
                        static_cast<long long>(cycle.firstFrame),
                        static_cast<long long>(cycle.wakeNs),
                        static_cast<long long>(scheduler.onTimeFrame(firstNs)));
        }
        if (!inRun && cycle.wakeNs >= firstNs - 100'000'000) {
            scheduler.place({playback::kRunStartsMarker, cycle.wakeNs});
            inRun = true;
        }
        for (; taken < sent.size() && sent[taken].sentNs <= cycle.wakeNs; ++taken) {
            sent[taken].onTime = scheduler.onTimeFrame(sent[taken].sentNs);
            scheduler.place({0x90, sent[taken].sentNs});
        }
        while (const auto due = scheduler.nextDue()) {
            sent[written++].frame = cycle.firstFrame + due->offset;
        }
    }
    sent.resize(written);
    return sent;
}

// How far the mapping moved from one cycle to the next, and how often: as measured (the
// smallest lead of the window) and as placed by within a run.
void reportMapping(const Trace& trace, bool held) {
    playback::MidiCycleScheduler scheduler(trace.rate);
    if (held) {
        scheduler.place({playback::kRunStartsMarker, trace.cycles.front().wakeNs});
    }
    const std::int64_t referenceNs = trace.cycles.front().wakeNs;
    std::int64_t last = 0;
    int moves = 0;
    std::int64_t largest = 0;
    for (std::size_t i = 0; i < trace.cycles.size(); ++i) {
        const auto& cycle = trace.cycles[i];
        scheduler.beginCycle(
            {static_cast<std::uint32_t>(cycle.firstFrame), trace.frames, cycle.wakeNs});
        const std::int64_t mapping = scheduler.onTimeFrame(referenceNs);
        if (i > 0 && mapping != last && !nearXrun(trace, cycle.wakeNs)) {
            ++moves;
            largest = std::max<std::int64_t>(largest, std::llabs(mapping - last));
        }
        last = mapping;
    }
    const double seconds = double(trace.cycles.back().wakeNs - referenceNs) / 1e9;
    std::printf("%s moved %d times in %.0f s (%.2f a second), at most %lld frames at once\n",
                held ? "the mapping in a run" : "the measured mapping", moves, seconds,
                moves / seconds, static_cast<long long>(largest));
}

// The cycles' lateness: each wake-up against the earliest of the whole recording.
void reportWakeUps(const Trace& trace) {
    std::vector<double> leads;
    double earliest = 1e300;
    for (const auto& cycle : trace.cycles) {
        leads.push_back(double(cycle.wakeNs) - double(cycle.firstFrame) * 1e9 / trace.rate);
        earliest = std::min(earliest, leads.back());
    }
    for (double& lead : leads) {
        lead = (lead - earliest) / 1000.0;
    }
    std::printf("%zu cycles of %u frames, %zu lost; wake-ups after the earliest: median %.0f us, "
                "p99 %.0f us, max %.0f us\n",
                trace.cycles.size(), trace.frames, trace.xruns.size(), percentile(leads, 0.5),
                percentile(leads, 0.99), percentile(leads, 1.0));
}

// Intervals of @p ticks between messages, against their exact length in frames.
void reportIntervals(const std::vector<Sent>& sent, int ticks, double rate, const char* name) {
    std::vector<double> errors;
    int within = 0;
    for (std::size_t i = 0; i + ticks < sent.size(); ++i) {
        if (sent[i].nearLost || sent[i + ticks].nearLost) {
            continue;
        }
        const double exact = double(sent[i + ticks].sentNs - sent[i].sentNs) * rate / 1e9;
        const double error = std::abs(double(sent[i + ticks].frame - sent[i].frame) - exact);
        errors.push_back(error);
        within += error <= 1.0 ? 1 : 0;
    }
    std::printf("%-7s %6zu intervals, %6.2f %% within a frame, |error| p99 %.2f, max %.2f frames\n",
                name, errors.size(), errors.empty() ? 0.0 : 100.0 * within / errors.size(),
                percentile(errors, 0.99), percentile(errors, 1.0));
}

void reportLate(const std::vector<Sent>& sent, double rate) {
    int late = 0;
    std::vector<double> latency;
    for (const Sent& message : sent) {
        late += message.frame > message.onTime ? 1 : 0;
        latency.push_back(double(message.frame) - double(message.sentNs) * rate / 1e9);
    }
    const double least = percentile(latency, 0.0);
    for (double& value : latency) {
        value -= least;
    }
    std::printf("%zu messages, %d later than their mapping (a cycle already written); latency "
                "spread p99 %.1f, max %.1f frames\n",
                sent.size(), late, percentile(latency, 0.99), percentile(latency, 1.0));
}

int report(const Trace& trace, bool log) {
    if (trace.cycles.size() < 400) {
        std::fprintf(stderr, "jack_cycle_replay: too few cycles recorded\n");
        return 1;
    }
    const std::vector<Sent> sent = replay(trace, log);
    reportWakeUps(trace);
    reportMapping(trace, false);
    reportMapping(trace, true);
    reportLate(sent, trace.rate);
    reportIntervals(sent, 2, trace.rate, "a dit");
    reportIntervals(sent, 8, trace.rate, "4 dits");
    reportIntervals(sent, 200, trace.rate, "2.7 s");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Trace trace;
    if (args.size() == 3 && args[0] == "record") {
        if (!record(std::stod(args[1]), trace)) {
            return 1;
        }
        save(trace, args[2]);
        return 0;
    }
    if (args.size() >= 2 && args[0] == "replay") {
        if (!load(args[1], trace)) {
            std::fprintf(stderr, "jack_cycle_replay: cannot read %s\n", args[1].c_str());
            return 1;
        }
        bool log = false;
        for (std::size_t i = 2; i < args.size(); ++i) {
            log = log || args[i] == "--log";
            if (args[i] == "--drift" && i + 1 < args.size()) {
                drift(trace, std::stod(args[++i]));
            }
        }
        return report(trace, log);
    }
    if (args.size() == 1) {
        return record(std::stod(args[0]), trace) ? report(trace, false) : 1;
    }
    std::fprintf(stderr, "usage: jack_cycle_replay SECONDS | record SECONDS FILE | replay FILE "
                         "[--log] [--drift PPM]\n");
    return 2;
}

// Plays Morse through the tone player into the built-in synthesizer on a real audio server,
// records what the server gets, and compares each tone's onset and end with the instant
// its Note On or Note Off left the player. Run it through synth_latency.sh (a JACK server
// with the dummy driver, recorded by a client of our own, every frame on the server's
// clock) or synth_latency_pulse.sh (a PulseAudio null sink recorded with parec: jitter
// only, as the recording's start is not known to the sample).
#include "clock_map.h"
#include "event_wait.h"
#include "jack_capture.h"
#include "latency_report.h"
#include "timed_output.h"
#include "tone_analysis.h"

#include "morse/morse_encoder.h"
#include "playback/audio_threads.h"
#include "playback/jack_probe.h"
#include "playback/synth_output.h"
#include "playback/tone_player.h"
#include "timer/refresh_signal.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tonewick;

struct Options {
    std::string text = "CQ CQ DE TONEWICK PARIS 73 THE QUICK BROWN FOX 0123456789";
    std::vector<int> ticksMs = {10, 48};
    bool placeAtSamples = true;
    std::string pulseRecording; ///< the file parec writes; empty: JACK
    int periodSize = 0;         ///< frames per buffer for drivers that take it; 0: default
    int queueMs = 0;            ///< what PulseAudio keeps queued at first; 0: default
    int timerPollUs = -1;       ///< the timer's polling stretch before a tick; -1: its default
    int stations = 0;           ///< stations sounding meanwhile, quiet and far above the tone
    bench::JackCapture::FrameClock heardClock = bench::JackCapture::FrameClock::Envelope;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--text") {
            options.text = value;
        } else if (flag == "--timing") {
            options.placeAtSamples = value != "buffer";
        } else if (flag == "--timer-poll-us") {
            options.timerPollUs = std::stoi(value);
        } else if (flag == "--heard-clock") {
            using Clock = bench::JackCapture::FrameClock;
            options.heardClock = value == "dll"    ? Clock::Filtered
                                 : value == "wake" ? Clock::Wake
                                                   : Clock::Envelope;
        } else if (flag == "--period") {
            options.periodSize = std::stoi(value);
        } else if (flag == "--stations") {
            options.stations = std::stoi(value);
        } else if (flag == "--queue-ms") {
            options.queueMs = std::stoi(value);
        } else if (flag == "--pulse-recording") {
            options.pulseRecording = value;
        } else if (flag == "--ticks") {
            options.ticksMs.clear();
            std::stringstream list(value);
            for (std::string tick; std::getline(list, tick, ',');) {
                options.ticksMs.push_back(std::stoi(tick));
            }
        }
    }
    return options;
}

// The player, its output wrapped so that every send is timed, opened as the program does.
struct TimedPlayer {
    TimedPlayer(const Options& options, const std::string& driver) {
        playback::SynthSettings settings;
        settings.audioDrivers = {driver};
        settings.jackServerRunning = &playback::jackServerRunning;
        settings.placeAtSamples = options.placeAtSamples;
        if (options.periodSize > 0) {
            settings.periodSize = options.periodSize;
        }
        if (options.queueMs > 0) {
            settings.pulseQueueMs = options.queueMs;
        }
        player = std::make_unique<playback::TonePlayer>(std::make_unique<bench::TimedOutput>(
            std::make_unique<playback::SynthOutput>(settings), log));
        QObject::connect(player.get(), &playback::TonePlayer::errorOccurred,
                         [this](const QString& text) {
                             std::fprintf(stderr, "synth_latency: %s\n", qPrintable(text));
                             failed = true;
                         });
        if (options.timerPollUs >= 0) {
            auto signal = std::make_shared<timer::MonotonicRefreshSignal>();
            signal->setSleepGuard(std::chrono::microseconds(options.timerPollUs));
            player->ZTimer1.setRefreshSignal(signal);
        }
        player->openOutput();
        soundStations(options.stations);
    }

    // The stations cost the renderer their time in every buffer; 60 dB down and an octave
    // and more above the tone, they never reach the threshold the tones are found by.
    void soundStations(int count) {
        std::string text;
        for (int i = 0; i < 60; ++i) {
            text += "CQ TEST DE K1ABC ";
        }
        for (int i = 0; i < count; ++i) {
            playback::StationProfile profile;
            profile.pitchHz = 1500.0 + 20.0 * i;
            profile.levelDb = -60.0;
            profile.wpm = 12.0 + 33.0 * i / std::max(1, count - 1);
            profile.fading = static_cast<band::Fading>(i % 3);
            player->addStation(static_cast<quint64>(i + 1), profile);
            player->sendStationText(static_cast<quint64>(i + 1), static_cast<quint64>(i + 1), text,
                                    0);
        }
    }

    void playAll(const Options& options) {
        const auto script =
            std::make_shared<const std::string>(morse::encodeTextToScript(options.text));
        for (int tick : options.ticksMs) {
            log->tickMs = tick;
            QEventLoop loop;
            QObject::connect(player.get(), &playback::TonePlayer::finished, &loop,
                             &QEventLoop::quit);
            player->loadScript(script);
            player->play(tick);
            loop.exec();
            bench::waitMs(400);
        }
    }

    std::shared_ptr<bench::SendLog> log = std::make_shared<bench::SendLog>();
    std::unique_ptr<playback::TonePlayer> player;
    bool failed = false;
};

double playSeconds(const Options& options) {
    const std::size_t ticks = morse::encodeTextToScript(options.text).size() + 1;
    double seconds = 3.0;
    for (int tick : options.ticksMs) {
        seconds += static_cast<double>(ticks) * tick / 1000.0 + 0.5;
    }
    return seconds;
}

int measureThroughJack(const Options& options) {
    std::string error;
    bench::JackCapture capture;
    if (!capture.open(playSeconds(options), error)) {
        std::fprintf(stderr, "synth_latency: %s\n", error.c_str());
        return 1;
    }
    TimedPlayer timed(options, "jack");
    if (timed.failed || !capture.connectFrom("Tonewick:left", error)) {
        std::fprintf(stderr, "synth_latency: %s\n", error.c_str());
        return 1;
    }
    bench::waitMs(500); // the server works out port latencies after the connection
    const std::uint32_t outputFrames = capture.playbackLatencyFrames("Tonewick:left");

    bench::ClockMap clock;
    clock.calibrateStart();
    capture.start();
    timed.playAll(options);
    capture.stop();
    clock.calibrateEnd();
    timed.player->shutdown();

    bench::Recording recording;
    recording.samples = capture.samples();
    recording.rate = capture.sampleRate();
    const double outputUs = outputFrames * 1e6 / recording.rate;
    recording.heardUs = [&](std::size_t frame) {
        const double at = capture.frameTimeUs(frame, options.heardClock);
        return at > 0 ? at + outputUs : 0.0;
    };
    recording.sentUs = [&](auto at) { return clock.toJackUs(at); };
    recording.stallBetween = [&](double from, double to) {
        return capture.xrunBetween(from, to) || capture.stalledBetween(from, to);
    };
    std::printf("JACK dummy server: %.0f Hz, %u frames per period, output latency %u frames "
                "(%.2f ms), xruns while recording: %d\n",
                recording.rate, jack_get_buffer_size(capture.client()), outputFrames,
                outputUs / 1000.0, capture.xruns());
    std::printf("Messages %s\n", options.placeAtSamples ? "placed on their own samples"
                                                        : "applied when the next buffer starts");
    return bench::reportRuns(recording, timed.log->messages, options.ticksMs, options.text) ? 0 : 2;
}

int measureThroughPulse(const Options& options) {
    TimedPlayer timed(options, "pulseaudio");
    if (timed.failed) {
        return 1;
    }
    bench::waitMs(500);
    timed.playAll(options);
    timed.player->shutdown();
    bench::waitMs(300); // what parec still holds

    bench::Recording recording;
    recording.samples = analysis::readFloatFile(options.pulseRecording);
    recording.rate = 48000.0;
    recording.absolute = false;
    recording.heardUs = [&](std::size_t frame) { return 1.0 + frame * 1e6 / recording.rate; };
    recording.sentUs = [](auto at) {
        return std::chrono::duration<double, std::micro>(at.time_since_epoch()).count();
    };
    std::printf("PulseAudio null sink recorded with parec (%.1f s); buffers of %d frames; "
                "messages %s\n",
                recording.samples.size() / recording.rate,
                options.periodSize > 0 ? options.periodSize
                                       : playback::usualPeriodSize("pulseaudio"),
                options.placeAtSamples ? "placed on their own samples"
                                       : "applied when the next buffer starts");
    return bench::reportRuns(recording, timed.log->messages, options.ticksMs, options.text) ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parseOptions(argc, argv);
    return options.pulseRecording.empty() ? measureThroughJack(options)
                                          : measureThroughPulse(options);
}

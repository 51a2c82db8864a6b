#include "playback/jack_midi_output.h"

#include "playback/message_queue.h"
#include "playback/midi_cycle_scheduler.h"
#include "playback/shared_jack_client.h"
#include "playback/short_message.h"
#include "playback/station_frames.h"
#include "playback/station_link.h"
#include "playback/station_midi.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace tonewick::playback {
namespace {

constexpr const char* kPortName = "midi_out";

} // namespace

struct JackMidiOutput::Session final : JackCycleUser {
    std::shared_ptr<SharedJackClient> shared;
    jack_port_t* port = nullptr;
    MessageQueue queue;
    std::optional<MidiCycleScheduler> scheduler;
    std::atomic<bool> lostCycles{false};
    bool active = false; ///< the server runs process()
    std::chrono::nanoseconds period{};
    std::uint64_t queued = 0;                 ///< messages pushed, on the sending thread
    std::atomic<std::uint64_t> written{0};    ///< messages written, by the process thread
    std::atomic<std::uint64_t> cyclesDone{0}; ///< process callbacks completed
    StationLink stationLink;
    std::optional<StationMidi> stations;
    std::optional<StationFrames> stationFrames;
    StationEvents stationEvents;
    std::uint64_t stationOrders = 0;                  ///< posted, on the sending thread
    bool stationsUsed = false;                        ///< a window's station was ordered
    std::atomic<std::uint64_t> stationOrdersTaken{0}; ///< taken by the process thread

    // The server's process thread: no locks, no allocation, nothing printed.
    void process(jack_nframes_t frames) override { writeCycle(frames); }
    void cyclesLost() override { lostCycles.store(true, std::memory_order_release); }
    bool serverGone() const { return shared->serverGone(); }
    void writeCycle(jack_nframes_t frames);
    void takeStationOrders();
    std::uint64_t writeMerged(void* buffer, jack_nframes_t frames);
    void deliverQueued();
    bool waitUntil(const auto& done, std::chrono::steady_clock::time_point deadline) const;
    void leave();
};

// The port goes with the output; the client stays while the key input still uses it.
void JackMidiOutput::Session::leave() {
    if (active) {
        shared->detach(*this);
        active = false;
    }
    shared->unregisterPort(port);
    port = nullptr;
}

void JackMidiOutput::Session::writeCycle(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    if (lostCycles.exchange(false, std::memory_order_acq_rel)) {
        scheduler->restartClock();
    }
    scheduler->beginCycle({jack_last_frame_time(shared->client()), frames, steadyNowNs()});
    std::uint64_t markers = 0; // taken, never written: they count as delivered
    while (const auto message = queue.front()) {
        if (!scheduler->place(*message)) {
            break;
        }
        markers += isMarker(message->message) ? 1 : 0;
        queue.pop();
    }
    takeStationOrders();
    written.fetch_add(markers + writeMerged(buffer, frames), std::memory_order_release);
    for (auto report = stations->reports().front(); report; report = stations->reports().front()) {
        if (!stationLink.report(*report, scheduler->sentNsOf(report->frame))) {
            break;
        }
        stations->reports().pop();
    }
    cyclesDone.fetch_add(1, std::memory_order_release);
}

// A station order goes to the frame a message sent at its instant would take (an order for
// a past instant, the last Stop at closing among them, to this cycle's first frame), each
// station's orders as far apart as their instants (StationFrames).
void JackMidiOutput::Session::takeStationOrders() {
    const auto onTime = [this](std::int64_t atNs) { return scheduler->onTimeFrame(atNs); };
    stationOrdersTaken.fetch_add(
        stationFrames->take(stationLink, onTime, scheduler->cycleFirstFrame(), *stations),
        std::memory_order_release);
}

// The port takes a cycle's events in the order of their frames: the operator's messages and
// the stations' are merged, the operator's first on a shared frame. Returns the operator's.
std::uint64_t JackMidiOutput::Session::writeMerged(void* buffer, jack_nframes_t frames) {
    const std::int64_t first = scheduler->cycleFirstFrame();
    stationEvents.count = 0;
    stations->render(first, first + frames, stationEvents);
    std::uint64_t count = 0;
    std::size_t next = 0;
    auto due = scheduler->nextDue();
    while (due || next < stationEvents.count) {
        const StationEvent* station =
            next < stationEvents.count ? &stationEvents.items[next] : nullptr;
        if (station != nullptr && (!due || station->frame - first < due->offset)) {
            jack_midi_event_write(buffer, static_cast<jack_nframes_t>(station->frame - first),
                                  station->bytes.data(), station->size);
            ++next;
            continue;
        }
        const ShortMessageBytes bytes = unpackShortMessage(due->message);
        jack_midi_event_write(buffer, due->offset, bytes.bytes.data(), bytes.size);
        ++count;
        due = scheduler->nextDue();
    }
    return count;
}

// Each message is written a period after its send, so a client closed right after the last
// Note Off would take it along and leave the note sounding on the port. Closing waits for
// the cycle that writes it, and one more so that the clients reading the port in that
// cycle have run, but never longer than a few periods: a stalled server is not waited for.
void JackMidiOutput::Session::deliverQueued() {
    if (!active || (queued == 0 && !stationsUsed)) {
        return;
    }
    constexpr std::chrono::milliseconds kLeastWait{100};
    constexpr int kPeriodsWaited = 4;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::max<std::chrono::nanoseconds>(kLeastWait, kPeriodsWaited * period);
    const auto delivered = [this] {
        return written.load(std::memory_order_acquire) >= queued &&
               (!stationsUsed ||
                stationOrdersTaken.load(std::memory_order_acquire) >= stationOrders);
    };
    if (!waitUntil(delivered, deadline)) {
        return;
    }
    // The readers of the port take it in the cycle that wrote it, which may still be running;
    // once the callback has ended twice more, that cycle is over.
    const std::uint64_t ends = cyclesDone.load(std::memory_order_acquire) + 2;
    waitUntil([&] { return cyclesDone.load(std::memory_order_acquire) >= ends; }, deadline);
}

bool JackMidiOutput::Session::waitUntil(const auto& done,
                                        std::chrono::steady_clock::time_point deadline) const {
    while (!done()) {
        if (serverGone() || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

JackMidiOutput::JackMidiOutput(OutputChoice port) : port_(std::move(port)) {}

JackMidiOutput::~JackMidiOutput() {
    close();
}

bool JackMidiOutput::open() {
    close();
    errorText_.clear();
    auto session = std::make_unique<Session>();
    jack_status_t status{};
    session->shared = SharedJackClient::acquire(status);
    if (!session->shared) {
        return fail((status & JackServerFailed) != 0
                        ? "No JACK server is running for the MIDI port " + port_.portName
                        : "The JACK server turned away the MIDI client for " + port_.portName);
    }
    const bool started = startSession(*session);
    session_ = std::move(session);
    if (!started) {
        close();
    }
    return started;
}

bool JackMidiOutput::startSession(Session& session) {
    session.port = session.shared->registerPort(kPortName, JackPortIsOutput);
    if (session.port == nullptr) {
        return fail("The JACK server refused a MIDI port for " + port_.portName);
    }
    session.scheduler.emplace(session.shared->sampleRate());
    session.stations.emplace(session.shared->sampleRate());
    session.stationFrames.emplace(session.shared->sampleRate());
    if (!session.shared->attach(session)) {
        return fail("The JACK server did not start the MIDI client for " + port_.portName);
    }
    session.active = true;
    session.period = std::chrono::nanoseconds(static_cast<std::int64_t>(
        1e9 * session.shared->bufferSize() / session.shared->sampleRate()));
    if (session.shared->connect(jack_port_name(session.port), port_.portName) != 0) {
        return fail("The MIDI port " + port_.portName + " is no longer available");
    }
    return true;
}

std::uint32_t JackMidiOutput::send(std::uint32_t packedMessage) {
    return sendAt(packedMessage, steadyNowNs());
}

std::uint32_t JackMidiOutput::sendAt(std::uint32_t packedMessage, std::int64_t sentNs) {
    return push({packedMessage, sentNs});
}

std::uint32_t JackMidiOutput::sendImmediate(std::uint32_t packedMessage) {
    return push({packedMessage, steadyNowNs(), true});
}

// The scheduler holds its clock still for the run, so every note of it keeps its frame.
void JackMidiOutput::setRunActive(bool active) {
    if (session_ && !session_->serverGone() &&
        session_->queue.push({active ? kRunStartsMarker : kRunEndsMarker, steadyNowNs()})) {
        ++session_->queued;
    }
}

std::uint32_t JackMidiOutput::push(const TimedMidiMessage& message) {
    if (!session_) {
        if (errorText_.empty()) {
            errorText_ = "The MIDI port " + port_.portName + " is not open";
        }
        return kNotOpen;
    }
    if (session_->serverGone()) {
        fail("The JACK server has stopped, so the MIDI port " + port_.portName +
             " is silent. Choose an output again under Config / MIDI-Device");
        return kServerGone;
    }
    if (!session_->queue.push(message)) {
        fail("The JACK server is not taking MIDI messages for " + port_.portName);
        return kQueueFull;
    }
    ++session_->queued;
    return 0;
}

// Every station's note ends on the port before the client goes.
void JackMidiOutput::close() {
    if (session_) {
        if (session_->stationsUsed) {
            band::Command stop;
            stop.kind = band::Command::Kind::StopAllStations;
            (void)postStations(stop, 0);
        }
        session_->deliverQueued();
        session_->leave();
        session_.reset();
    }
}

bool JackMidiOutput::postStations(const band::Command& command, std::int64_t atNs) {
    if (!session_ || !session_->stationLink.post(command, atNs)) {
        return false;
    }
    ++session_->stationOrders;
    return true;
}

void JackMidiOutput::setOwnSound(const SoundSettings& sound) {
    band::Command instrument;
    instrument.kind = band::Command::Kind::StationInstrument;
    instrument.value = sound.program + 128.0 * sound.bank;
    band::Command bend;
    bend.kind = band::Command::Kind::StationBend;
    bend.value = sound.stationBend != StationBend::Off ? 1.0 : 0.0;
    (void)postStations(instrument, steadyNowNs());
    (void)postStations(bend, steadyNowNs());
}

bool JackMidiOutput::orderStation(const StationOrder& order) {
    if (!session_ || !session_->stationLink.post(order)) {
        return false;
    }
    ++session_->stationOrders;
    session_->stationsUsed = true;
    return true;
}

void JackMidiOutput::collectStationEnds(std::vector<StationEnd>& ends) {
    if (session_) {
        session_->stationLink.collect(ends);
    }
}

bool JackMidiOutput::fail(std::string text) {
    errorText_ = std::move(text);
    return false;
}

} // namespace tonewick::playback

#include "playback/jack_midi_output.h"

#include "playback/message_queue.h"
#include "playback/midi_cycle_scheduler.h"
#include "playback/short_message.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace tonewick::playback {
namespace {

constexpr const char* kClientName = "Tonewick";
constexpr const char* kPortName = "midi_out";

} // namespace

struct JackMidiOutput::Session {
    jack_client_t* client = nullptr;
    jack_port_t* port = nullptr;
    MessageQueue queue;
    std::optional<MidiCycleScheduler> scheduler;
    std::atomic<bool> serverGone{false};
    std::atomic<bool> cyclesLost{false};
    std::atomic<bool> closing{false}; ///< whoever sets it first closes the client
    std::thread closer;               ///< closes the client of a server that went away
    bool active = false;              ///< the server runs the process callback
    std::chrono::nanoseconds period{};
    std::uint64_t queued = 0;                 ///< messages pushed, on the sending thread
    std::atomic<std::uint64_t> written{0};    ///< messages written, by the process thread
    std::atomic<std::uint64_t> cyclesDone{0}; ///< process callbacks completed

    static int process(jack_nframes_t frames, void* self);
    static void shutdown(jack_status_t, const char*, void* self);
    static int xrun(void* self);
    void writeCycle(jack_nframes_t frames);
    void deliverQueued();
    bool waitUntil(const auto& done, std::chrono::steady_clock::time_point deadline) const;
    void closeClient();
};

// The server's process thread: no locks, no allocation, nothing printed.
int JackMidiOutput::Session::process(jack_nframes_t frames, void* self) {
    static_cast<Session*>(self)->writeCycle(frames);
    return 0;
}

int JackMidiOutput::Session::xrun(void* self) {
    static_cast<Session*>(self)->cyclesLost.store(true, std::memory_order_release);
    return 0;
}

// A client whose server died still holds the process's view of that server: a client
// opened meanwhile (a new server, a listing) goes wrong when the old one is closed later.
// It cannot be closed from its own callback, so a thread of its own closes it now.
void JackMidiOutput::Session::shutdown(jack_status_t, const char*, void* self) {
    auto* session = static_cast<Session*>(self);
    if (!session->closing.exchange(true)) {
        // Closing stops this very thread: not before the thread object is made and stored.
        session->closer = std::thread([session] {
            while (!session->serverGone.load(std::memory_order_acquire)) {
                std::this_thread::yield();
            }
            jack_client_close(session->client);
        });
    }
    session->serverGone.store(true, std::memory_order_release);
}

void JackMidiOutput::Session::closeClient() {
    if (!closing.exchange(true)) {
        jack_client_close(client);
        return;
    }
    while (!serverGone.load(std::memory_order_acquire)) {
        std::this_thread::yield();
    }
    if (closer.joinable()) {
        closer.join();
    }
}

void JackMidiOutput::Session::writeCycle(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    if (cyclesLost.exchange(false, std::memory_order_acq_rel)) {
        scheduler->restartClock();
    }
    scheduler->beginCycle({jack_last_frame_time(client), frames, steadyNowNs()});
    while (const auto message = queue.front()) {
        if (!scheduler->place(*message)) {
            break;
        }
        queue.pop();
    }
    std::uint64_t count = 0;
    while (const auto due = scheduler->nextDue()) {
        const ShortMessageBytes bytes = unpackShortMessage(due->message);
        jack_midi_event_write(buffer, due->offset, bytes.bytes.data(), bytes.size);
        ++count;
    }
    written.fetch_add(count, std::memory_order_release);
    cyclesDone.fetch_add(1, std::memory_order_release);
}

// Each message is written a period after its send, so a client closed right after the last
// Note Off would take it along and leave the note sounding on the port. Closing waits for
// the cycle that writes it, and one more so that the clients reading the port in that
// cycle have run, but never longer than a few periods: a stalled server is not waited for.
void JackMidiOutput::Session::deliverQueued() {
    if (!active || queued == 0) {
        return;
    }
    constexpr std::chrono::milliseconds kLeastWait{100};
    constexpr int kPeriodsWaited = 4;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::max<std::chrono::nanoseconds>(kLeastWait, kPeriodsWaited * period);
    if (!waitUntil([this] { return written.load(std::memory_order_acquire) >= queued; },
                   deadline)) {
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
        if (serverGone.load(std::memory_order_acquire) ||
            std::chrono::steady_clock::now() >= deadline) {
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

std::int64_t JackMidiOutput::steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool JackMidiOutput::open() {
    close();
    errorText_.clear();
    auto session = std::make_unique<Session>();
    jack_status_t status{};
    session->client = jack_client_open(kClientName, JackNoStartServer, &status);
    if (session->client == nullptr) {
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
    session.port =
        jack_port_register(session.client, kPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (session.port == nullptr) {
        return fail("The JACK server refused a MIDI port for " + port_.portName);
    }
    session.scheduler.emplace(jack_get_sample_rate(session.client));
    jack_set_process_callback(session.client, &Session::process, &session);
    jack_on_info_shutdown(session.client, &Session::shutdown, &session);
    jack_set_xrun_callback(session.client, &Session::xrun, &session);
    if (jack_activate(session.client) != 0) {
        return fail("The JACK server did not start the MIDI client for " + port_.portName);
    }
    session.active = true;
    session.period = std::chrono::nanoseconds(static_cast<std::int64_t>(
        1e9 * jack_get_buffer_size(session.client) / jack_get_sample_rate(session.client)));
    if (jack_connect(session.client, jack_port_name(session.port), port_.portName.c_str()) != 0) {
        return fail("The MIDI port " + port_.portName + " is no longer available");
    }
    return true;
}

std::uint32_t JackMidiOutput::send(std::uint32_t packedMessage) {
    return sendAt(packedMessage, steadyNowNs());
}

std::uint32_t JackMidiOutput::sendAt(std::uint32_t packedMessage, std::int64_t sentNs) {
    if (!session_) {
        if (errorText_.empty()) {
            errorText_ = "The MIDI port " + port_.portName + " is not open";
        }
        return kNotOpen;
    }
    if (session_->serverGone.load(std::memory_order_acquire)) {
        fail("The JACK server has stopped, so the MIDI port " + port_.portName +
             " is silent. Choose an output again under Config / MIDI-Device");
        return kServerGone;
    }
    if (!session_->queue.push({packedMessage, sentNs})) {
        fail("The JACK server is not taking MIDI messages for " + port_.portName);
        return kQueueFull;
    }
    ++session_->queued;
    return 0;
}

void JackMidiOutput::close() {
    if (session_) {
        session_->deliverQueued();
        session_->closeClient();
        session_.reset();
    }
}

bool JackMidiOutput::fail(std::string text) {
    errorText_ = std::move(text);
    return false;
}

} // namespace tonewick::playback

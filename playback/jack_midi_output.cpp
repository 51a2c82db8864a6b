#include "playback/jack_midi_output.h"

#include "playback/message_queue.h"
#include "playback/midi_cycle_scheduler.h"
#include "playback/short_message.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>
#include <chrono>
#include <optional>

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
    std::atomic<std::uint32_t> latencyFrames{0};
    std::atomic<bool> serverGone{false};

    static int process(jack_nframes_t frames, void* self);
    static void shutdown(jack_status_t, const char*, void* self);
    void writeCycle(jack_nframes_t frames);
    CycleTiming cycleTiming(jack_nframes_t frames) const;
};

// The server's process thread: no locks, no allocation, nothing printed.
int JackMidiOutput::Session::process(jack_nframes_t frames, void* self) {
    static_cast<Session*>(self)->writeCycle(frames);
    return 0;
}

void JackMidiOutput::Session::shutdown(jack_status_t, const char*, void* self) {
    static_cast<Session*>(self)->serverGone.store(true, std::memory_order_release);
}

CycleTiming JackMidiOutput::Session::cycleTiming(jack_nframes_t frames) const {
    CycleTiming timing;
    timing.frames = frames;
    timing.nowUs = static_cast<double>(jack_get_time());
    timing.nowNs = steadyNowNs();
    jack_nframes_t firstFrame = 0;
    jack_time_t firstUs = 0;
    jack_time_t nextUs = 0;
    float periodUs = 0;
    if (jack_get_cycle_times(client, &firstFrame, &firstUs, &nextUs, &periodUs) == 0 &&
        nextUs > firstUs && periodUs > 0) {
        timing.firstFrame = firstFrame;
        timing.firstFrameUs = static_cast<double>(firstUs);
        timing.periodUs = periodUs;
        return timing;
    }
    // Right after an xrun the server may have no cycle times yet: take the cycle as nominal.
    timing.firstFrame = jack_last_frame_time(client);
    timing.firstFrameUs = static_cast<double>(jack_frames_to_time(client, timing.firstFrame));
    timing.periodUs = frames * 1e6 / jack_get_sample_rate(client);
    return timing;
}

void JackMidiOutput::Session::writeCycle(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    scheduler->beginCycle(cycleTiming(frames));
    latencyFrames.store(scheduler->latencyFrames(), std::memory_order_relaxed);
    while (const auto message = queue.front()) {
        if (!scheduler->place(*message)) {
            break;
        }
        queue.pop();
    }
    while (const auto due = scheduler->nextDue()) {
        const ShortMessageBytes bytes = unpackShortMessage(due->message);
        jack_midi_event_write(buffer, due->offset, bytes.bytes.data(), bytes.size);
    }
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
        return fail("No JACK server is running for the MIDI port " + port_.portName);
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
    if (jack_activate(session.client) != 0) {
        return fail("The JACK server did not start the MIDI client for " + port_.portName);
    }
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
    return 0;
}

std::uint32_t JackMidiOutput::latencyFrames() const {
    return session_ ? session_->latencyFrames.load(std::memory_order_relaxed) : 0;
}

// After the server has gone the client must still be closed, to free what it holds.
void JackMidiOutput::close() {
    if (session_) {
        jack_client_close(session_->client);
        session_.reset();
    }
}

bool JackMidiOutput::fail(std::string text) {
    errorText_ = std::move(text);
    return false;
}

} // namespace tonewick::playback

#include "keying/key_adapters.h"

#include "keying/keying_words.h"

#include "playback/jack_probe.h"
#include "playback/midi_port_list.h"
#include "playback/rtmidi_ports.h"
#include "playback/shared_jack_client.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <semaphore>
#include <thread>

namespace tonewick::keying {

using sending::keyActionOfMidi;
using sending::steadyNow;

namespace {

constexpr const char* kClientName = "Tonewick";

} // namespace

std::vector<KeySource> listKeySources() {
    std::vector<KeySource> sources;
    for (playback::ApiPorts& api : playback::systemMidiPorts(playback::PortDirection::Input)) {
        for (std::string& port : api.portNames) {
            sources.push_back({api.api, std::move(port)});
        }
    }
    return sources;
}

// The process thread writes into a ring and posts a semaphore (both free of locks and
// allocation); the hand-over thread reads them in order.
struct JackKeyInput::Client final : playback::JackCycleUser {
    struct Event {
        KeyAction action;
        Time time;
    };
    static constexpr std::size_t kRing = 256;

    KeyHandler handler;
    std::shared_ptr<playback::SharedJackClient> shared;
    jack_port_t* port = nullptr;
    std::int64_t rate = 48000; ///< frames per second
    bool attached = false;
    std::array<Event, kRing> ring{};
    std::atomic<std::size_t> written{0};
    std::size_t read = 0;
    std::counting_semaphore<> ready{0};
    std::atomic<bool> stopping{false};
    std::thread handOver;

    void process(jack_nframes_t frames) override { take(frames); }

    // The events read in a cycle came in during the period before it, each at its offset:
    // an event's time is the cycle's wake-up on the steady clock less the frames from its
    // offset to the period's end. JACK's own times of frames follow late wake-ups and, after
    // a stall of the server, stay seconds off for over a second; a key timed by them is
    // read as a different character.
    void take(jack_nframes_t frames) {
        const Time wake = steadyNow();
        void* buffer = jack_port_get_buffer(port, frames);
        const jack_nframes_t count = jack_midi_get_event_count(buffer);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0) {
                continue;
            }
            const auto action =
                keyActionOfMidi(std::span<const unsigned char>(event.buffer, event.size));
            if (!action) {
                continue;
            }
            const jack_nframes_t before = frames - std::min(event.time, frames);
            const Time time = wake - std::chrono::nanoseconds(before * 1'000'000'000LL / rate);
            const std::size_t slot = written.load(std::memory_order_relaxed);
            ring[slot % kRing] = {*action, time};
            written.store(slot + 1, std::memory_order_release);
            ready.release();
        }
    }

    void handOverLoop() {
        for (;;) {
            ready.acquire();
            if (stopping.load()) {
                return;
            }
            const Event event = ring[read % kRing];
            ++read;
            handler(event.action, event.time);
        }
    }
};

JackKeyInput::JackKeyInput(KeyHandler handler) : client_(std::make_unique<Client>()) {
    client_->handler = std::move(handler);
    if (!playback::jackServerRunning()) {
        return;
    }
    jack_status_t status{};
    client_->shared = playback::SharedJackClient::acquire(status);
    if (!client_->shared) {
        return;
    }
    client_->rate = client_->shared->sampleRate();
    client_->port = client_->shared->registerPort("midi_in", JackPortIsInput);
    if (client_->port == nullptr) {
        client_->shared.reset();
        return;
    }
    client_->handOver = std::thread([client = client_.get()] { client->handOverLoop(); });
    client_->attached = client_->shared->attach(*client_);
}

JackKeyInput::~JackKeyInput() {
    if (client_->shared) {
        if (client_->attached) {
            client_->shared->detach(*client_);
        }
        client_->shared->unregisterPort(client_->port);
        client_->shared.reset();
    }
    if (client_->handOver.joinable()) {
        client_->stopping = true;
        client_->ready.release();
        client_->handOver.join();
    }
}

bool JackKeyInput::ok() const {
    return client_->attached;
}

std::string JackKeyInput::portName() const {
    return ok() ? jack_port_name(client_->port) : std::string{};
}

bool JackKeyInput::connectFrom(const std::string& sourcePort) {
    return ok() && client_->shared->connect(sourcePort, portName()) == 0;
}

struct AlsaKeyInput::Port {
    KeyHandler handler;
    std::unique_ptr<RtMidiIn> in;

    static void arrived(double, std::vector<unsigned char>* message, void* self) {
        const Time now = steadyNow();
        if (const auto action = keyActionOfMidi(*message)) {
            static_cast<Port*>(self)->handler(*action, now);
        }
    }
};

AlsaKeyInput::AlsaKeyInput(KeyHandler handler, const std::string& port)
    : port_(std::make_unique<Port>()) {
    port_->handler = std::move(handler);
    try {
        port_->in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kClientName);
        if (const auto number = playback::portNumber(*port_->in, port)) {
            port_->in->setCallback(&Port::arrived, port_.get());
            port_->in->openPort(*number, "midi_in");
            return;
        }
        //: %1 is the MIDI input's name, as the system gives it
        error_ = KeyingWords::tr("The MIDI input \"%1\" is not there any more.")
                     .arg(QString::fromStdString(port))
                     .toStdString();
    } catch (const RtMidiError& error) {
        error_ = error.getMessage();
    }
    port_->in.reset();
}

AlsaKeyInput::~AlsaKeyInput() = default;

bool AlsaKeyInput::ok() const {
    return port_->in != nullptr;
}

} // namespace tonewick::keying

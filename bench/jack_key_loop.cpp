#include "bench/jack_key_loop.h"

#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tonewick::bench {

JackKeyLoop::JackKeyLoop() {
    client_ = jack_client_open("keyloop", JackNoStartServer, nullptr);
    if (client_ == nullptr) {
        return;
    }
    toneClient_ = jack_client_open("keyloop-tone", JackNoStartServer, nullptr);
    if (toneClient_ == nullptr) {
        closeClients();
        return;
    }
    keyOut_ = jack_port_register(client_, "key", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    toneIn_ = jack_port_register(toneClient_, "tone", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &JackKeyLoop::processKey, this);
    jack_set_process_callback(toneClient_, &JackKeyLoop::processTone, this);
    if (keyOut_ == nullptr || toneIn_ == nullptr || jack_activate(client_) != 0 ||
        jack_activate(toneClient_) != 0) {
        closeClients();
    }
}

JackKeyLoop::~JackKeyLoop() {
    closeClients();
}

void JackKeyLoop::closeClients() {
    for (jack_client_t** client : {&client_, &toneClient_}) {
        if (*client != nullptr) {
            jack_client_close(*client);
            *client = nullptr;
        }
    }
}

bool JackKeyLoop::connect(const std::string& source, const std::string& destination) {
    return jack_connect(client_, source.c_str(), destination.c_str()) == 0;
}

void JackKeyLoop::key(bool down, std::uint32_t offset) {
    if (down) {
        toneFrame_.store(-1);
    }
    pendingOffset_.store(offset);
    pending_.store(down ? 1 : 2);
}

std::int64_t JackKeyLoop::pressToToneFrames() const {
    const std::int64_t tone = toneFrame_.load();
    return tone < 0 ? -1 : tone - pressFrame_.load();
}

int JackKeyLoop::processKey(jack_nframes_t frames, void* self) {
    static_cast<JackKeyLoop*>(self)->keyCycle(frames);
    return 0;
}

int JackKeyLoop::processTone(jack_nframes_t frames, void* self) {
    static_cast<JackKeyLoop*>(self)->toneCycle(frames);
    return 0;
}

// Frames are taken as 64-bit from the 32-bit count: a run is minutes, far from its wrap.
void JackKeyLoop::keyCycle(jack_nframes_t frames) {
    const std::int64_t first = jack_last_frame_time(client_);
    void* out = jack_port_get_buffer(keyOut_, frames);
    jack_midi_clear_buffer(out);
    if (const int what = pending_.exchange(0); what != 0) {
        const unsigned char velocity = what == 1 ? 0x64 : 0;
        const std::array<unsigned char, 3> message{0x90, 0, velocity};
        const jack_nframes_t offset = std::min<jack_nframes_t>(pendingOffset_.load(), frames - 1);
        jack_midi_event_write(out, offset, message.data(), message.size());
        if (what == 1) {
            pressFrame_.store(first + offset);
        }
    }
}

void JackKeyLoop::toneCycle(jack_nframes_t frames) {
    const std::int64_t first = jack_last_frame_time(toneClient_);
    void* in = jack_port_get_buffer(toneIn_, frames);
    const jack_nframes_t count = jack_midi_get_event_count(in);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, i) == 0 && event.size == 3 &&
            (event.buffer[0] & 0xF0) == 0x90 && event.buffer[2] != 0 && toneFrame_.load() < 0 &&
            pressFrame_.load() >= 0) {
            toneFrame_.store(first + event.time);
            toneOffset_.store(event.time);
        }
    }
}

} // namespace tonewick::bench

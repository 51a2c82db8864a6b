#include "support/jack_key_adapter.h"

#include <jack/midiport.h>

namespace tonewick::testing {

JackKeyAdapter::JackKeyAdapter() {
    client_ = jack_client_open("adapter", JackNoStartServer, nullptr);
    if (client_ != nullptr) {
        port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(client_, &JackKeyAdapter::process, this);
        jack_activate(client_);
    }
}

JackKeyAdapter::~JackKeyAdapter() {
    if (client_ != nullptr) {
        jack_client_close(client_);
    }
}

void JackKeyAdapter::send(Bytes message) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(message));
}

// A cycle that finds the sender holding the lock writes in the next one.
int JackKeyAdapter::process(jack_nframes_t frames, void* self) {
    auto* adapter = static_cast<JackKeyAdapter*>(self);
    void* buffer = jack_port_get_buffer(adapter->port_, frames);
    jack_midi_clear_buffer(buffer);
    std::unique_lock lock(adapter->mutex_, std::try_to_lock);
    if (lock.owns_lock()) {
        for (const Bytes& message : adapter->pending_) {
            jack_midi_event_write(buffer, 0, message.data(), message.size());
        }
        adapter->pending_.clear();
    }
    return 0;
}

} // namespace tonewick::testing

#include "support/jack_midi_recorder.h"

#include <jack/midiport.h>

#include <algorithm>

namespace tonewick::testing {

JackMidiRecorder::JackMidiRecorder() {
    client_ = jack_client_open("recorder", JackNoStartServer, &openStatus_);
    if (client_ == nullptr) {
        return;
    }
    spare_ = jack_port_register(client_, "spare", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    input_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &JackMidiRecorder::process, this);
    jack_set_xrun_callback(client_, &JackMidiRecorder::xrun, this);
    jack_on_info_shutdown(client_, &JackMidiRecorder::shutdown, this);
    // Read once: asked later, while another client of this process opens or closes, the
    // library was seen to answer 0, and every note then read as a transmission of its own.
    sampleRate_ = jack_get_sample_rate(client_);
    if (jack_activate(client_) != 0) {
        input_ = nullptr;
    }
}

JackMidiRecorder::~JackMidiRecorder() {
    if (client_ == nullptr) {
        return;
    }
    if (!closing_.exchange(true)) {
        jack_deactivate(client_);
        jack_client_close(client_);
        return;
    }
    while (!serverGone_.load()) {
        std::this_thread::yield();
    }
    if (closer_.joinable()) {
        closer_.join();
    }
}

void JackMidiRecorder::shutdown(jack_status_t, const char*, void* self) {
    auto* recorder = static_cast<JackMidiRecorder*>(self);
    if (!recorder->closing_.exchange(true)) {
        // Closing stops this very thread: not before the thread object is made and stored.
        recorder->closer_ = std::thread([recorder] {
            while (!recorder->serverGone_.load()) {
                std::this_thread::yield();
            }
            jack_client_close(recorder->client_);
        });
    }
    recorder->serverGone_.store(true);
}

std::string JackMidiRecorder::portName() const {
    return input_ != nullptr ? jack_port_name(input_) : "";
}

bool JackMidiRecorder::connected() const {
    return input_ != nullptr && !closing_.load() && jack_port_connected(input_) > 0;
}

std::vector<ReceivedEvent> JackMidiRecorder::events() const {
    const std::size_t count = count_.load(std::memory_order_acquire);
    std::vector<ReceivedEvent> events;
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        events.push_back(
            {{slot.bytes.begin(), slot.bytes.begin() + slot.size}, slot.at, slot.frame});
    }
    return events;
}

std::vector<std::chrono::steady_clock::time_point> JackMidiRecorder::xruns() const {
    const std::size_t count = std::min(xrunCount_.load(), xrunTimes_.size());
    std::vector<std::chrono::steady_clock::time_point> times;
    for (std::size_t i = 0; i < count; ++i) {
        times.emplace_back(std::chrono::steady_clock::duration(xrunTimes_[i].load()));
    }
    return times;
}

double JackMidiRecorder::sampleRate() const {
    return sampleRate_;
}

int JackMidiRecorder::xrun(void* self) {
    auto* recorder = static_cast<JackMidiRecorder*>(self);
    const std::size_t index = recorder->xrunCount_.load();
    if (index < recorder->xrunTimes_.size()) {
        recorder->xrunTimes_[index].store(
            std::chrono::steady_clock::now().time_since_epoch().count());
    }
    recorder->xrunCount_.store(index + 1);
    return 0;
}

int JackMidiRecorder::process(jack_nframes_t frames, void* self) {
    static_cast<JackMidiRecorder*>(self)->record(frames);
    return 0;
}

// Runs on JACK's process thread: no allocation, no lock; slots are published by the count.
void JackMidiRecorder::record(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(input_, frames);
    const auto now = std::chrono::steady_clock::now();
    const jack_nframes_t firstFrame = jack_last_frame_time(client_);
    const jack_nframes_t eventCount = jack_midi_get_event_count(buffer);
    std::size_t count = count_.load(std::memory_order_relaxed);
    for (jack_nframes_t i = 0; i < eventCount && count < kCapacity; ++i) {
        jack_midi_event_t event{};
        if (jack_midi_event_get(&event, buffer, i) != 0) {
            continue;
        }
        Slot& slot = slots_[count];
        slot.size = std::min(event.size, slot.bytes.size());
        std::copy_n(event.buffer, slot.size, slot.bytes.begin());
        slot.at = now;
        slot.frame = firstFrame + event.time;
        ++count;
    }
    count_.store(count, std::memory_order_release);
}

} // namespace tonewick::testing

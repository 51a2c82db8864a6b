/*
 * Logs incoming MIDI events and the start of each cycle on one 64-bit frame count, and each
 * cycle's wake-up on the steady clock, so that a reader can convert between the two. open()
 * reserves the room and activates the client, start() and stop() decide whether record() keeps a
 * cycle, and the accessors copy out what the counts have published. Recordings made one after
 * another follow each other in the same arrays, so a caller has to remember where its own part
 * begins.
 */
#include "jack_midi_capture.h"

#include <jack/midiport.h>

#include <algorithm>

namespace tonewick::bench {
namespace {

// Wake-ups and xruns are both stamped with this clock, so they can be compared directly.
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

JackMidiCapture::~JackMidiCapture() {
    if (client_ != nullptr) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

bool JackMidiCapture::open(double seconds, std::string& error) {
    jack_status_t status{};
    client_ = jack_client_open("Tonewick MIDI capture", JackNoStartServer, &status);
    if (client_ == nullptr) {
        error = "no JACK server is running";
        return false;
    }
    const double cycles = seconds * jack_get_sample_rate(client_) / jack_get_buffer_size(client_);
    // The extra cycle covers the fraction cut off: 10 s at 48,000 Hz in periods of 256 are 1,875
    // cycles, and 1,876 are reserved.
    cycles_.assign(static_cast<std::size_t>(cycles) + 1, Cycle{});
    // A fixed room, whatever the length asked for; record() drops the events beyond it.
    events_.assign(100000, Event{});
    input_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &JackMidiCapture::process, this);
    jack_set_xrun_callback(client_, &JackMidiCapture::xrun, this);
    if (input_ == nullptr || jack_activate(client_) != 0) {
        error = "the MIDI capture client could not start";
        return false;
    }
    return true;
}

std::string JackMidiCapture::portName() const {
    return jack_port_name(input_);
}

double JackMidiCapture::sampleRate() const {
    return jack_get_sample_rate(client_);
}

std::uint32_t JackMidiCapture::periodFrames() const {
    return jack_get_buffer_size(client_);
}

std::vector<JackMidiCapture::Cycle> JackMidiCapture::cycles() const {
    const auto count = static_cast<std::ptrdiff_t>(cycleCount_.load(std::memory_order_acquire));
    return {cycles_.begin(), cycles_.begin() + count};
}

std::vector<JackMidiCapture::Event> JackMidiCapture::events() const {
    const auto count = static_cast<std::ptrdiff_t>(eventCount_.load(std::memory_order_acquire));
    return {events_.begin(), events_.begin() + count};
}

std::vector<std::int64_t> JackMidiCapture::xruns() const {
    // The count runs on past the array, so it is cut to the times that were kept.
    const std::size_t count = std::min(xrunCount_.load(), xrunTimes_.size());
    std::vector<std::int64_t> times;
    for (std::size_t i = 0; i < count; ++i) {
        times.push_back(xrunTimes_[i].load());
    }
    return times;
}

int JackMidiCapture::process(jack_nframes_t frames, void* self) {
    static_cast<JackMidiCapture*>(self)->record(frames);
    return 0;
}

int JackMidiCapture::xrun(void* self) {
    auto* capture = static_cast<JackMidiCapture*>(self);
    // Loading and storing in two steps relies on this callback not running twice at once. The time
    // is stored before the count, so a reader does not meet an empty slot.
    const std::size_t index = capture->xrunCount_.load();
    if (index < capture->xrunTimes_.size()) {
        capture->xrunTimes_[index].store(steadyNs());
    }
    capture->xrunCount_.store(index + 1);
    return 0;
}

// Runs on JACK's process thread: copies only, into room reserved beforehand.
void JackMidiCapture::record(jack_nframes_t frames) {
    const std::int64_t wakeNs = steadyNs();
    const jack_nframes_t frameTime = jack_last_frame_time(client_);
    if (!recording_.load(std::memory_order_acquire)) {
        // Followed while paused too, so the next recorded cycle adds one period and not the length
        // of the pause.
        lastFrameTime_ = frameTime;
        return;
    }
    const std::size_t cycle = cycleCount_.load(std::memory_order_relaxed);
    if (cycle >= cycles_.size()) {
        return;
    }
    // The first recorded cycle is frame 0. The unsigned difference holds across the wrap of the
    // 32-bit count: from 4,294,967,040 to 0 is 256 frames.
    frameCount_ += cycle == 0 ? 0 : static_cast<std::int32_t>(frameTime - lastFrameTime_);
    lastFrameTime_ = frameTime;
    cycles_[cycle] = {frameCount_, wakeNs};
    void* buffer = jack_port_get_buffer(input_, frames);
    std::size_t count = eventCount_.load(std::memory_order_relaxed);
    const jack_nframes_t eventCount = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < eventCount && count < events_.size(); ++i) {
        jack_midi_event_t event{};
        if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0) {
            // An event's time is its offset in the cycle: 40 in a cycle that starts at 2,560 gives
            // frame 2,600. Only the first byte is kept, hence the size check above.
            events_[count++] = {frameCount_ + event.time, event.buffer[0]};
        }
    }
    // Both counts are stored after the entries they cover, so a reader that loads them with
    // acquire order sees finished entries.
    eventCount_.store(count, std::memory_order_release);
    cycleCount_.store(cycle + 1, std::memory_order_release);
}

} // namespace tonewick::bench

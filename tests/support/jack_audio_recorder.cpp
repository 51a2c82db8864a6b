#include "support/jack_audio_recorder.h"

#include <algorithm>

namespace tonewick::testing {

JackAudioRecorder::JackAudioRecorder(double seconds) {
    client_ = jack_client_open("audio recorder", JackNoStartServer, nullptr);
    if (client_ == nullptr) {
        return;
    }
    buffer_.resize(static_cast<std::size_t>(seconds * jack_get_sample_rate(client_)));
    input_ = jack_port_register(client_, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &JackAudioRecorder::process, this);
    if (jack_activate(client_) != 0) {
        input_ = nullptr;
    }
}

JackAudioRecorder::~JackAudioRecorder() {
    if (client_ != nullptr) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

bool JackAudioRecorder::connectFrom(const std::string& pattern) {
    if (!ok()) {
        return false;
    }
    const char** ports =
        jack_get_ports(client_, pattern.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    if (ports == nullptr) {
        return false;
    }
    const bool connected = jack_connect(client_, ports[0], jack_port_name(input_)) == 0;
    jack_free(static_cast<void*>(ports));
    return connected;
}

int JackAudioRecorder::process(jack_nframes_t frames, void* self) {
    auto* recorder = static_cast<JackAudioRecorder*>(self);
    if (!recorder->recording_.load(std::memory_order_acquire)) {
        return 0;
    }
    const auto* in = static_cast<const float*>(jack_port_get_buffer(recorder->input_, frames));
    const std::size_t at = recorder->count_.load(std::memory_order_relaxed);
    const std::size_t taken = std::min<std::size_t>(frames, recorder->buffer_.size() - at);
    std::copy_n(in, taken, recorder->buffer_.begin() + static_cast<std::ptrdiff_t>(at));
    recorder->count_.store(at + taken, std::memory_order_release);
    return 0;
}

std::vector<float> JackAudioRecorder::samples() const {
    const std::size_t count = count_.load(std::memory_order_acquire);
    return {buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count)};
}

double JackAudioRecorder::sampleRate() const {
    return client_ != nullptr ? jack_get_sample_rate(client_) : 48000.0;
}

} // namespace tonewick::testing

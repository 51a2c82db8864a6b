#pragma once

#include <jack/jack.h>

#include <mutex>
#include <string>
#include <vector>

namespace tonewick::testing {

/// @brief A key adapter on JACK: a client with one MIDI output port that writes what it is
/// given at the start of its next cycle, as a USB adapter's bridge does.
class JackKeyAdapter {
public:
    using Bytes = std::vector<unsigned char>;

    JackKeyAdapter();
    ~JackKeyAdapter();
    JackKeyAdapter(const JackKeyAdapter&) = delete;
    JackKeyAdapter& operator=(const JackKeyAdapter&) = delete;

    bool ok() const { return port_ != nullptr; }
    std::string portName() const { return jack_port_name(port_); }
    void send(Bytes message);

private:
    static int process(jack_nframes_t frames, void* self);

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::mutex mutex_;
    std::vector<Bytes> pending_;
};

} // namespace tonewick::testing

#include "playback/rtmidi_output.h"

#include "playback/jack_probe.h"
#include "playback/rtmidi_ports.h"
#include "playback/short_message.h"

namespace tonewick::playback {

namespace {

constexpr const char* kClientName = "Tonewick";

} // namespace

std::string rtmidiVersion() {
    return RtMidi::getVersion();
}

RtMidiOutput::RtMidiOutput(OutputChoice port) : port_(std::move(port)) {}

RtMidiOutput::~RtMidiOutput() {
    close();
}

bool RtMidiOutput::open() {
    close();
    errorText_.clear();
    failed_ = false;
    // Without a server RtMidi's JACK client prints its failure and leaks its buffers.
    if (port_.api == kJackApi && !jackServerRunning()) {
        fail("No JACK server is running for the MIDI port " + port_.portName);
        return false;
    }
    try {
        out_ = std::make_unique<RtMidiOut>(rtmidiApiNamed(port_.api), kClientName);
        out_->setErrorCallback([](RtMidiError::Type, const std::string& text,
                                  void* self) { static_cast<RtMidiOutput*>(self)->fail(text); },
                               this);
        return openPortByName() && !failed_;
    } catch (const RtMidiError& error) {
        fail(error.getMessage());
        out_.reset();
        return false;
    }
}

bool RtMidiOutput::openPortByName() {
    if (const auto number = portNumber(*out_, port_.portName)) {
        out_->openPort(*number, kClientName);
        return true;
    }
    fail("The MIDI port " + port_.portName + " is no longer available");
    return false;
}

std::uint32_t RtMidiOutput::send(std::uint32_t packedMessage) {
    if (!out_ || !out_->isPortOpen()) {
        errorText_ = "The MIDI port " + port_.portName + " is not open";
        return 1;
    }
    failed_ = false;
    const ShortMessageBytes message = unpackShortMessage(packedMessage);
    try {
        out_->sendMessage(message.bytes.data(), message.size);
    } catch (const RtMidiError& error) {
        fail(error.getMessage());
    }
    return failed_ ? 1 : 0;
}

void RtMidiOutput::close() {
    if (out_) {
        try {
            out_->closePort();
        } catch (const RtMidiError&) {
        }
        out_.reset();
    }
}

void RtMidiOutput::fail(const std::string& text) {
    failed_ = true;
    errorText_ = text;
}

} // namespace tonewick::playback

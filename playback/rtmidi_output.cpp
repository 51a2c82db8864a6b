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
    const std::lock_guard lock(sendMutex_);
    try {
        out_->sendMessage(message.bytes.data(), message.size);
    } catch (const RtMidiError& error) {
        fail(error.getMessage());
    }
    return failed_ ? 1 : 0;
}

// The stations' thread sends here; a failure there shows at the player's next send.
void RtMidiOutput::sendBytes(const unsigned char* bytes, std::size_t size) {
    const std::lock_guard lock(sendMutex_);
    try {
        out_->sendMessage(bytes, size);
    } catch (const RtMidiError&) {
    }
}

void RtMidiOutput::setOwnSound(const SoundSettings& sound) {
    sound_ = sound;
    if (stations_) {
        tellStations();
    }
}

// A JACK port through RtMidi is a software synthesizer's, which bends as asked; an ALSA
// port is often a device with a bend range of its own.
void RtMidiOutput::tellStations() {
    band::Command instrument;
    instrument.kind = band::Command::Kind::StationInstrument;
    instrument.value = sound_.program + 128.0 * sound_.bank;
    band::Command bend;
    bend.kind = band::Command::Kind::StationBend;
    const bool bends = sound_.stationBend == StationBend::On ||
                       (sound_.stationBend == StationBend::Auto && port_.api == kJackApi);
    bend.value = bends ? 1.0 : 0.0;
    (void)stations_->post(instrument, 0);
    (void)stations_->post(bend, 0);
}

bool RtMidiOutput::takesStations() const {
    return out_ && out_->isPortOpen();
}

bool RtMidiOutput::orderStation(const StationOrder& order) {
    if (!takesStations()) {
        return false;
    }
    if (!stations_) {
        stations_ = std::make_unique<StationThread>(
            [this](const unsigned char* bytes, std::size_t size) { sendBytes(bytes, size); });
        tellStations();
    }
    return stations_->post(order);
}

void RtMidiOutput::collectStationEnds(std::vector<StationEnd>& ends) {
    if (stations_) {
        stations_->collect(ends);
    }
}

// The stations' thread ends their notes before it goes, and before the port does.
void RtMidiOutput::close() {
    stations_.reset();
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

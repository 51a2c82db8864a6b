#include "playback/midi_port_list.h"

#include "playback/jack_probe.h"
#include "playback/rtmidi_ports.h"
#include "playback/shared_jack_client.h"

#include <algorithm>
#include <filesystem>

namespace tonewick::playback {

namespace {

// Not the shared JACK client's name: a lister open at the moment that client opens would
// push it to "Tonewick-01".
constexpr const char* kListerName = "Tonewick listing";
// Without it, opening an ALSA client fails on a machine with no sound hardware loaded.
constexpr const char* kAlsaSequencer = "/dev/snd/seq";

bool compiled(RtMidi::Api api) {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

bool alsaSequencerPresent() {
    std::error_code ignored;
    return std::filesystem::exists(kAlsaSequencer, ignored);
}

void ignoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

// RtMidi's base has no public destructor: each direction's client lives on this stack.
template <typename Client> std::vector<std::string> portNamesOf(RtMidi::Api api) {
    try {
        Client client(api, kListerName);
        client.setErrorCallback(ignoreRtMidiError, nullptr);
        return portNames(client);
    } catch (const RtMidiError&) {
        return {}; // no sequencer or no server after all: nothing listed
    }
}

std::vector<std::string> portNamesOf(RtMidi::Api api, PortDirection direction) {
    return direction == PortDirection::Output ? portNamesOf<RtMidiOut>(api)
                                              : portNamesOf<RtMidiIn>(api);
}

} // namespace

RtMidi::Api rtmidiApiNamed(const std::string& name) {
    return name == kAlsaApi ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

std::vector<std::string> portNames(RtMidi& midi) {
    std::vector<std::string> names;
    const unsigned count = midi.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        names.push_back(midi.getPortName(i));
    }
    return names;
}

std::optional<unsigned> portNumber(RtMidi& midi, const std::string& name) {
    const std::vector<std::string> names = portNames(midi);
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(found - names.begin());
}

std::vector<ApiPorts> systemMidiPorts(PortDirection direction) {
    std::vector<ApiPorts> apis;
    if (compiled(RtMidi::LINUX_ALSA) && alsaSequencerPresent()) {
        apis.push_back({kAlsaApi, portNamesOf(RtMidi::LINUX_ALSA, direction)});
    }
    if (compiled(RtMidi::UNIX_JACK) && jackServerRunning()) {
        std::vector<std::string> ports = portNamesOf(RtMidi::UNIX_JACK, direction);
        std::erase_if(ports, &SharedJackClient::isOwnPort);
        apis.push_back({kJackApi, std::move(ports)});
    }
    return apis;
}

} // namespace tonewick::playback

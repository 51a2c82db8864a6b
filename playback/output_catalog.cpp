#include "playback/output_catalog.h"

#include "playback/jack_midi_output.h"
#include "playback/jack_probe.h"
#include "playback/rtmidi_output.h"
#include "playback/silent_output.h"
#include "playback/synth_output.h"

#include <algorithm>

namespace tonewick::playback {

namespace {

// A through-port passes messages on to whatever is connected to it and makes no sound.
bool isThroughPort(const std::string& portName) {
    return portName.find("Midi Through") != std::string::npos;
}

} // namespace

OutputChoice builtInSynthesizer() {
    return {OutputChoice::Kind::BuiltInSynth, "", "", "Built-in synthesizer"};
}

std::vector<OutputChoice> outputsFromPorts(const std::vector<ApiPorts>& apis) {
    std::vector<OutputChoice> outputs;
    for (const auto& api : apis) {
        for (const auto& port : api.portNames) {
            if (!isThroughPort(port)) {
                outputs.push_back(
                    {OutputChoice::Kind::MidiPort, api.api, port, port + " (" + api.api + ")"});
            }
        }
    }
    outputs.push_back(builtInSynthesizer());
    return outputs;
}

std::vector<OutputChoice> listOutputs() {
    return outputsFromPorts(systemMidiPorts(PortDirection::Output));
}

OutputChoice defaultOutput(const std::vector<OutputChoice>& outputs) {
    const auto lastPort =
        std::find_if(outputs.rbegin(), outputs.rend(), [](const OutputChoice& output) {
            return output.kind == OutputChoice::Kind::MidiPort;
        });
    return lastPort != outputs.rend() ? *lastPort : builtInSynthesizer();
}

std::optional<OutputChoice> findOutput(const std::vector<OutputChoice>& outputs,
                                       const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const auto found =
        std::find_if(outputs.begin(), outputs.end(), [&](const OutputChoice& output) {
            return output.displayName == name ||
                   (!output.portName.empty() && output.portName == name);
        });
    return found != outputs.end() ? std::optional(*found) : std::nullopt;
}

std::unique_ptr<MidiOutput> makeOutput(const OutputChoice& choice) {
    switch (choice.kind) {
    case OutputChoice::Kind::MidiPort:
        // JACK's own client writes each message on its frame; through RtMidi every message
        // would wait for the start of the next cycle.
        if (choice.api == "JACK") {
            return std::make_unique<JackMidiOutput>(choice);
        }
        return std::make_unique<RtMidiOutput>(choice);
    case OutputChoice::Kind::BuiltInSynth: {
        SynthSettings settings;
        settings.jackServerRunning = &jackServerRunning;
        return std::make_unique<SynthOutput>(std::move(settings));
    }
    }
    return std::make_unique<SilentOutput>();
}

} // namespace tonewick::playback

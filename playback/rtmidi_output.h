#pragma once

#include "playback/midi_output.h"
#include "playback/output_catalog.h"

#include <memory>
#include <string>

class RtMidiOut;

namespace tonewick::playback {

/// @brief The version of the RtMidi library in use, as it reports itself.
std::string rtmidiVersion();

/// @brief A MIDI port of one API, opened by its name through RtMidi. RtMidi's errors are
/// caught and turned into results and errorText(); nothing is printed or thrown.
class RtMidiOutput final : public MidiOutput {
public:
    explicit RtMidiOutput(OutputChoice port);
    ~RtMidiOutput() override;

    std::string name() const override { return port_.displayName; }
    bool open() override;
    std::uint32_t send(std::uint32_t packedMessage) override;
    void close() override;
    std::string errorText() const override { return errorText_; }

private:
    bool openPortByName();
    void fail(const std::string& text);

    OutputChoice port_;
    std::unique_ptr<RtMidiOut> out_;
    std::string errorText_;
    bool failed_ = false;
};

} // namespace tonewick::playback

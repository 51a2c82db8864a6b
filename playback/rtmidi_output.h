#pragma once

#include "playback/midi_output.h"
#include "playback/output_choice.h"
#include "playback/station_thread.h"

#include <memory>
#include <mutex>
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
    /// @brief The stations' instrument (the operator's) and whether their pitch is bent.
    void setOwnSound(const SoundSettings& sound) override;
    /// @brief Stations on channels 2 to 16, keyed by a thread of their own (StationThread),
    /// started by the first station ordered.
    bool takesStations() const override;
    bool orderStation(const StationOrder& order) override;
    void collectStationEnds(std::vector<StationEnd>& ends) override;

private:
    bool openPortByName();
    void fail(const std::string& text);
    void sendBytes(const unsigned char* bytes, std::size_t size);
    void tellStations();

    OutputChoice port_;
    std::unique_ptr<RtMidiOut> out_;
    std::mutex sendMutex_; ///< the player's sends and the stations' share the port
    SoundSettings sound_;
    std::unique_ptr<StationThread> stations_;
    std::string errorText_;
    bool failed_ = false;
};

} // namespace tonewick::playback

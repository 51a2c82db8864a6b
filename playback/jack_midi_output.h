#pragma once

#include "playback/message_queue.h"
#include "playback/midi_output.h"
#include "playback/output_choice.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tonewick::playback {

/// @brief A MIDI port of a JACK server, fed by the port "midi_out" of our own client
/// ("Tonewick", shared with the key input: SharedJackClient) that writes every message on the frame
/// its send time belongs to, a constant period and a small guard after it (MidiCycleScheduler). The
/// timing of the ticks reaches the port to the frame instead of every message waiting for the next
/// cycle to begin. A keyed tone (sendImmediate()) goes to the first frame of the next cycle
/// instead, still after every message sent before it.
///
/// The frames are placed from the cycles' earliest wake-ups on the steady clock, not from
/// the server's filtered cycle times: those follow late wake-ups and, after a lost cycle,
/// take seconds to settle, which put notes tens of frames off on a busy machine.
///
/// open(), send() and close() belong to one thread (the player's); the server's process
/// thread reads the messages from a lock-free queue and neither locks nor allocates. When
/// the server goes away, send() fails with a text saying so; the output can be opened
/// again once a server runs. close() waits (a few periods at most) until every message sent
/// has been written to the port, so the last Note Off is never closed away.
class JackMidiOutput final : public MidiOutput {
public:
    explicit JackMidiOutput(OutputChoice port);
    ~JackMidiOutput() override;
    JackMidiOutput(const JackMidiOutput&) = delete;
    JackMidiOutput& operator=(const JackMidiOutput&) = delete;

    std::string name() const override { return port_.displayName; }
    bool open() override;
    std::uint32_t send(std::uint32_t packedMessage) override;
    std::uint32_t sendImmediate(std::uint32_t packedMessage) override;
    void close() override;
    std::string errorText() const override { return errorText_; }
    /// @brief The stations' instrument (the operator's) and whether their pitch is bent.
    void setOwnSound(const SoundSettings& sound) override;
    /// @brief Stations on channels 2 to 16, each message on its frame (StationMidi).
    bool takesStations() const override { return session_ != nullptr; }
    bool orderStation(const StationOrder& order) override;
    void collectStationEnds(std::vector<StationEnd>& ends) override;

    std::uint32_t sendAt(std::uint32_t packedMessage, std::int64_t sentNs) override;
    /// @brief A run's start or end, among the messages: the frames of a run's notes keep the
    /// intervals of their sends whatever the wake-ups of the cycles do meanwhile.
    void setRunActive(bool active) override;

    /// @brief send() results other than 0.
    static constexpr std::uint32_t kNotOpen = 1;
    static constexpr std::uint32_t kServerGone = 2;
    static constexpr std::uint32_t kQueueFull = 3;

private:
    struct Session;

    bool startSession(Session& session);
    bool postStations(const band::Command& command, std::int64_t atNs);
    std::uint32_t push(const TimedMidiMessage& message);
    bool fail(std::string text);

    OutputChoice port_;
    std::unique_ptr<Session> session_;
    std::string errorText_;
};

} // namespace tonewick::playback

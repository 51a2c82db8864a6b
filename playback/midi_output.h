#pragma once

#include "playback/output_failure.h"
#include "playback/sound_settings.h"
#include "playback/station_order.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tonewick::playback {

/// @brief The three short messages the player sends, packed as status byte in bits 0-7,
/// first data byte in bits 8-15 and second data byte in bits 16-23.
namespace midi {
inline constexpr std::uint32_t kInstrument = 0x000050C0; ///< program change 80, channel 1
inline constexpr std::uint32_t kNoteOn = 0x00403C90;     ///< note 60, velocity 64
inline constexpr std::uint32_t kNoteOff = 0x00003C90;    ///< note 60, velocity 0
} // namespace midi

/// @brief One MIDI output device. Implementations never throw: a failure is returned and
/// described by errorText(), and the caller carries on.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    /// @brief A name the user recognises ("FLUID Synth", "Built-in synthesizer", ...).
    virtual std::string name() const = 0;
    /// @brief Opens the device; false when it cannot be opened.
    virtual bool open() = 0;
    /// @brief Sends one packed short message; 0 on success, else an error result.
    virtual std::uint32_t send(std::uint32_t packedMessage) = 0;
    /// @brief send() for a message due at @p dueNs on the steady clock (the time of the tick
    /// that sends it): an output that places its messages in time places this one by that
    /// instant rather than by when the call came, so a tick handler woken late still keeps
    /// every element's length. Others send it as any message.
    virtual std::uint32_t sendAt(std::uint32_t packedMessage, std::int64_t /*dueNs*/) {
        return send(packedMessage);
    }
    /// @brief send() for a keyed tone: sent on as soon as the output can, where an output
    /// that keeps the spacing of its messages by delaying them all would hold it back.
    virtual std::uint32_t sendImmediate(std::uint32_t packedMessage) { return send(packedMessage); }
    /// @brief Closes the device; a closed device may be opened again.
    virtual void close() = 0;
    /// @brief What went wrong in the last failed open or send; empty when nothing did.
    virtual std::string errorText() const = 0;
    /// @brief errorText() as a code and its values, for outputs that give one; Kind::None
    /// when errorText() is all there is.
    virtual OutputFailure failure() const { return {}; }
    /// @brief The output's own level in dB against its default, for outputs that make the
    /// sound themselves; a port leaves the level to the device and ignores it.
    virtual void setLevelDb(double /*levelDb*/) {}
    /// @brief What an output that makes its own sound makes of @p sound besides the MIDI
    /// messages: the click-free tone and the band. A port ignores it.
    virtual void setOwnSound(const SoundSettings& /*sound*/) {}
    /// @brief A script's run begins or ends: the band sounds only during one, never around
    /// notes sent outside a run. Takes its place among the messages sent.
    virtual void setRunActive(bool /*active*/) {}
    /// @brief How long after a message's time (its send, or the time given to sendAt()) it
    /// is heard: what the output keeps queued ahead of the speaker, or the distance a port
    /// keeps from the send. 0 when the output cannot tell (it sends at once). Any thread.
    virtual std::int64_t heardDelayNs() const { return 0; }
    /// @brief True while latency matters more than a deep queue (a keyboard drill, a
    /// sidetone): an output that queues sound keeps its queue short.
    virtual void setInteractive(bool /*interactive*/) {}

    /// @brief Whether the output plays station voices besides the operator's channel 1 (the
    /// built-in synthesizer in its own engine, a MIDI port on channels 2 to 16).
    virtual bool takesStations() const { return false; }
    /// @brief A command for the station voices, on its instant; false when the output has
    /// none or can't take it now (and nothing of it will ever be reported).
    virtual bool orderStation(const StationOrder& /*order*/) { return false; }
    /// @brief Appends the station texts that ended since the last call, in order.
    virtual void collectStationEnds(std::vector<StationEnd>& /*ends*/) {}
    /// @brief The operator's key went down or up (the keyed tone): an output that mixes a
    /// receiver may mute or duck it meanwhile (break-in). Takes its place among the messages.
    virtual void operatorKeyed(bool /*down*/) {}
};

} // namespace tonewick::playback

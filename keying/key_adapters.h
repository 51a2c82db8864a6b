#pragma once

#include "sending/key_timing.h"
#include "sending/midi_keys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tonewick::keying {

using sending::KeyAction;
using sending::Time;

/// @brief A MIDI source a key adapter may be: an ALSA sequencer port or a JACK MIDI output.
struct KeySource {
    std::string api;  ///< "ALSA" or "JACK"
    std::string port; ///< the name RtMidi lists (for JACK, the port's full name)

    bool operator==(const KeySource&) const = default;
};

/// @brief The MIDI sources listed now (JACK's only while a server runs).
std::vector<KeySource> listKeySources();

/// @brief Gets each key action with the time it was made on the steady clock. Called on the
/// input's own thread, never the GUI's or JACK's process thread.
using KeyHandler = std::function<void(const KeyAction& action, Time time)>;

/// @brief Tonewick's JACK MIDI input port "midi_in", on the client the MIDI output shares
/// ("Tonewick"): whatever is connected to it keys, each event timed by its frame, counted
/// back from the cycle's wake-up on the steady clock. The process thread only queues; a
/// thread of its own hands the actions on.
class JackKeyInput {
public:
    explicit JackKeyInput(KeyHandler handler);
    ~JackKeyInput();
    JackKeyInput(const JackKeyInput&) = delete;
    JackKeyInput& operator=(const JackKeyInput&) = delete;

    /// @brief False when no server runs or the port could not be made.
    bool ok() const;
    /// @brief The port's full JACK name ("Tonewick:midi_in").
    std::string portName() const;
    /// @brief Connects a JACK MIDI output to the port.
    bool connectFrom(const std::string& sourcePort);

private:
    struct Client;
    std::unique_ptr<Client> client_;
};

/// @brief An ALSA sequencer port (through RtMidi) as a key adapter; each message timed when
/// RtMidi's thread gets it.
class AlsaKeyInput {
public:
    AlsaKeyInput(KeyHandler handler, const std::string& port);
    ~AlsaKeyInput();
    AlsaKeyInput(const AlsaKeyInput&) = delete;
    AlsaKeyInput& operator=(const AlsaKeyInput&) = delete;

    bool ok() const;
    const std::string& errorText() const { return error_; }

private:
    struct Port;
    std::unique_ptr<Port> port_;
    std::string error_;
};

} // namespace tonewick::keying

#pragma once

#include <jack/jack.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace tonewick::bench {

/// @brief Both ends of a key-to-tone loop: a MIDI output that sends a key message at a frame of
/// a cycle (a key adapter), and a MIDI input that notes the frame of the next Note On it
/// hears, both on the server's frame count. They are two clients: as one, the loop through
/// Tonewick would be a cycle in the server's graph, which the server breaks by handing one
/// of its connections on a period late, and every key would seem a period slower.
class JackKeyLoop {
public:
    JackKeyLoop();
    ~JackKeyLoop();
    JackKeyLoop(const JackKeyLoop&) = delete;
    JackKeyLoop& operator=(const JackKeyLoop&) = delete;

    bool ok() const { return client_ != nullptr && toneClient_ != nullptr; }
    std::string keyPortName() const { return jack_port_name(keyOut_); }
    std::string tonePortName() const { return jack_port_name(toneIn_); }
    double sampleRate() const { return jack_get_sample_rate(client_); }
    std::uint32_t periodFrames() const { return jack_get_buffer_size(client_); }
    bool connect(const std::string& source, const std::string& destination);

    /// @brief Sends Note On (@p down) or Off of note 0, the key, in the next cycle at frame
    /// @p offset of it (past the cycle's end: its last frame).
    void key(bool down, std::uint32_t offset = 0);
    /// @brief Frames from the last key press sent to the Note On heard after it; -1 while
    /// none has come.
    std::int64_t pressToToneFrames() const;
    /// @brief The frame of its cycle the last Note On heard came on.
    std::int64_t toneOffset() const { return toneOffset_.load(); }
    /// @brief The server's frame now, as a key arriving now would be timed.
    std::int64_t frameNow() const { return jack_time_to_frames(client_, jack_get_time()); }
    /// @brief The frame of the first Note On heard since expectTone(); -1 while none has come.
    std::int64_t toneFrame() const { return toneFrame_.load(); }
    void expectTone() { toneFrame_.store(-1); }

private:
    static int processKey(jack_nframes_t frames, void* self);
    static int processTone(jack_nframes_t frames, void* self);
    void keyCycle(jack_nframes_t frames);
    void toneCycle(jack_nframes_t frames);
    void closeClients();

    jack_client_t* client_ = nullptr;     ///< the key's
    jack_client_t* toneClient_ = nullptr; ///< the tone's
    jack_port_t* keyOut_ = nullptr;
    jack_port_t* toneIn_ = nullptr;
    std::atomic<int> pending_{0}; ///< 0 none, 1 press, 2 release
    std::atomic<std::uint32_t> pendingOffset_{0};
    std::atomic<std::int64_t> toneOffset_{-1};
    std::atomic<std::int64_t> pressFrame_{-1};
    std::atomic<std::int64_t> toneFrame_{-1};
};

} // namespace tonewick::bench

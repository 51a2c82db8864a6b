#pragma once

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tonewick::playback {

/// @brief What a part of Tonewick that has ports on the shared JACK client does in each
/// cycle. process() runs on the server's process thread: no locks, no allocation.
class JackCycleUser {
public:
    virtual ~JackCycleUser() = default;
    virtual void process(jack_nframes_t frames) = 0;
    /// @brief The server lost cycles (its xrun callback).
    virtual void cyclesLost() {}
};

/// @brief The process's one JACK client, "Tonewick", which the MIDI output's and the key
/// input's ports share, so that they are "Tonewick:midi_out" and "Tonewick:midi_in" whoever
/// came first. Opened by the first that asks for it, closed when the last handle goes.
///
/// JACK gives a client one process callback: this one calls every attached user in turn.
/// Ports are made, connected and dropped through it, so that none of that meets the close
/// of a client whose server has gone, which happens on a thread of its own (a client of a
/// dead server spoils any client opened after it until it is closed).
class SharedJackClient {
public:
    /// @brief The open client, or a new one; null when the server turns it away (@p status
    /// says why).
    static std::shared_ptr<SharedJackClient> acquire(jack_status_t& status);
    ~SharedJackClient();
    SharedJackClient(const SharedJackClient&) = delete;
    SharedJackClient& operator=(const SharedJackClient&) = delete;

    /// @brief This process's client name while one is open, else empty.
    static std::string openClientName();
    /// @brief Whether @p portName (a full JACK name) is a port of this process's client.
    static bool isOwnPort(const std::string& portName);

    jack_client_t* client() const { return client_; }
    bool serverGone() const { return gone_.load(std::memory_order_acquire); }
    jack_nframes_t sampleRate() const;
    jack_nframes_t bufferSize() const;

    /// @brief Null when the server refuses the port or has gone.
    jack_port_t* registerPort(const char* shortName, unsigned long flags);
    void unregisterPort(jack_port_t* port);
    /// @brief 0 or EEXIST when the ports are connected; anything else is a failure.
    int connect(const std::string& source, const std::string& destination);

    /// @brief @p user's process() runs from the next cycle on; false when every place is
    /// taken.
    bool attach(JackCycleUser& user);
    /// @brief Once this returns, @p user's process() neither runs nor will.
    void detach(JackCycleUser& user);

private:
    static constexpr std::size_t kUsers = 4;

    explicit SharedJackClient(jack_client_t* client);
    static int process(jack_nframes_t frames, void* self);
    static int xrun(void* self);
    static void shutdown(jack_status_t, const char*, void* self);

    jack_client_t* client_;
    std::array<std::atomic<JackCycleUser*>, kUsers> users_{};
    std::atomic<bool> inCycle_{false};
    std::atomic<std::uint64_t> cyclesDone_{0};
    std::atomic<bool> gone_{false};
    std::atomic<bool> closing_{false}; ///< whoever sets it first closes the client
    std::mutex mutex_;    ///< the client's calls against its close after the server went
    bool closed_ = false; ///< under mutex_
    std::thread closer_;
};

} // namespace tonewick::playback

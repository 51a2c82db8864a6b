#pragma once

#include "playback/station_frames.h"
#include "playback/station_link.h"
#include "playback/station_midi.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tonewick::playback {

/// @brief Stations on a port that sends each message the moment it is given one (RtMidi):
/// a thread of their own keys them on the steady clock, in frames of 48 kHz, and wakes for
/// each message's instant or a new order. It sends through @p send, which the port guards,
/// since the player sends through the same port. Going, it ends every station's note.
class StationThread {
public:
    using Send = std::function<void(const unsigned char* bytes, std::size_t size)>;

    explicit StationThread(Send send);
    ~StationThread();
    StationThread(const StationThread&) = delete;
    StationThread& operator=(const StationThread&) = delete;

    /// @brief The ordering thread's side, as StationLink's.
    bool post(const band::Command& command, std::int64_t atNs);
    bool post(const StationOrder& order);
    void collect(std::vector<StationEnd>& ends) { link_.collect(ends); }

private:
    void run();
    void takeOrders();
    void renderUntil(std::int64_t frame);
    void waitForNext();
    std::int64_t frameOf(std::int64_t ns) const;
    std::int64_t nsOf(std::int64_t frame) const;
    void wake();

    Send send_;
    StationLink link_;
    std::unique_ptr<StationMidi> stations_;
    StationFrames frames_;
    std::unique_ptr<StationEvents> events_;
    std::int64_t originNs_;
    std::int64_t rendered_ = 0; ///< the next frame not yet keyed
    std::mutex mutex_;
    std::condition_variable woken_;
    bool ordered_ = false;
    bool stopping_ = false;
    std::thread thread_; // last: it starts once everything else is there
};

} // namespace tonewick::playback

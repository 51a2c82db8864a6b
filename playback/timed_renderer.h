#pragma once

#include "band/sound_engine.h"
#include "playback/message_backlog.h"
#include "playback/message_queue.h"
#include "playback/message_spacing.h"
#include "playback/station_link.h"
#include "playback/stream_clock.h"

#include <fluidsynth.h>

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace tonewick::playback {

/// @brief The audio thread's side of the built-in synthesizer. The driver asks it for each
/// buffer; it plays every message posted to it on the sample its StreamClock gives, so
/// that the time from a send to the sound stays the same whatever the buffer size, instead
/// of every message waiting for the next buffer to begin.
class TimedRenderer {
public:
    /// @brief The steady clock in nanoseconds (a stand-in in tests).
    using Clock = std::int64_t (*)();

    explicit TimedRenderer(fluid_synth_t* synth, Clock clock = &steadyNowNs)
        : synth_(synth), now_(clock) {}

    /// @brief From the sending thread: @p message, sent at @p sentNs on the steady clock.
    /// Messages are played in the order they were posted, also while the driver is stalled
    /// and the queue full: they wait in a backlog meanwhile. False only when a stall has
    /// lasted so long that even the backlog is full of messages that still count.
    bool post(std::uint32_t message, std::int64_t sentNs);
    /// @brief post() for a keyed tone: played on the first sample not yet rendered, as soon
    /// as the stream can sound it, rather than the usual distance after its sending.
    bool postImmediate(std::uint32_t message, std::int64_t sentNs);

    /// @brief The driver's callback (a fluid_audio_func_t; @p self is the renderer).
    static int render(void* self, int len, int nfx, float* fx[], int nout, float* out[]);
    /// @brief The stream's question after a buffer (a RenderIdle; @p self is the renderer):
    /// whether nothing sounds, nothing is due and the last @p quietFrames frames were
    /// silent. When so, the stream may rest, and the next buffer starts the clock afresh.
    static bool idle(void* self, int quietFrames);
    /// @brief From a message's time to when its sample is rendered, as the clock places it
    /// now, in nanoseconds: with what the stream keeps queued ahead of the speaker, how
    /// long after its time a message is heard. Any thread.
    std::int64_t placementDelayNs() const { return placementDelayNs_.load(); }

    /// @brief Posted as messages, on their samples: a run of a script begins or ends.
    static constexpr std::uint32_t kRunStarts = kRunStartsMarker;
    static constexpr std::uint32_t kRunEnds = kRunEndsMarker;
    /// @brief Posted as messages, on their samples: the operator's key (break-in).
    static constexpr std::uint32_t kOperatorKeyDown = kOperatorKeyDownMarker;
    static constexpr std::uint32_t kOperatorKeyUp = kOperatorKeyUpMarker;

    /// @brief The sending thread's way to the sound engine's commands (stations, the own
    /// tone, the band): each placed on the sample a message sent at its instant would take,
    /// and handed to the engine for that frame. Texts that end come back the same way.
    StationLink& commands() { return link_; }

    /// @brief From the sending thread: the sound engine to mix in from the next buffer on
    /// (nullptr: none). It is made here, never on the audio thread; the one it replaces is
    /// freed here too, on the next call or with the renderer.
    void setSoundEngine(std::unique_ptr<band::SoundEngine> engine);

private:
    struct Placed {
        std::uint32_t message = 0;
        std::int64_t sample = 0;
    };
    struct Buffers {
        int nfx = 0;
        float** fx = nullptr;
        int nout = 0;
        float** out = nullptr;
    };

    int renderBuffer(int len, const Buffers& buffers);
    void startBuffer(int len);
    bool push(const TimedMidiMessage& message);
    bool nothingSounds() const;
    void followQuiet(int len, const Buffers& buffers);
    void takeQueued();
    void takeBacklog();
    bool placeNext(const TimedMidiMessage& message);
    void placeAll(const MessageSpacing::Placements& placements);
    void placeHeld();
    bool overriddenAtOnce(const Placed& message) const;
    int renderPart(int offset, int frames, const Buffers& buffers);
    void apply(std::uint32_t message);
    void takeSoundEngine();
    void takeCommands();
    void passReports();

    fluid_synth_t* synth_;
    Clock now_;
    MessageQueue queue_;
    // Only touched when the queue overflows: the sender locks, the audio thread only tries.
    std::mutex backlogMutex_;
    MessageBacklog backlog_;
    std::atomic<bool> backlogWaiting_{false};
    std::optional<StreamClock> clock_;
    std::optional<MessageSpacing> spacing_;
    std::array<Placed, MessageQueue::kCapacity> placed_{};
    std::size_t placedHead_ = 0;
    std::size_t placedCount_ = 0;
    std::int64_t rendered_ = 0;
    double rate_ = 48000.0;
    // The engine in use belongs to the audio thread; a new one waits beside it, swapped in
    // when the audio thread finds the lock free, and the old one waits there to be freed.
    // The commands' link goes before the engines, so that what the commands lent outlives them.
    StationLink link_;
    std::unique_ptr<band::SoundEngine> engine_;
    std::mutex engineMutex_;
    std::unique_ptr<band::SoundEngine> engineSlot_;
    std::atomic<bool> engineWaiting_{false};
    // What the audio thread knows of what sounds, for a stream that rests in silence.
    std::bitset<16U * 128U> notesOn_;
    bool runOn_ = false;
    std::int64_t quietFrames_ = 0; ///< silent frames rendered since the last sound or message
    bool restarting_ = false;      ///< the stream rested: the next buffer starts a new clock
    std::atomic<std::int64_t> placementDelayNs_{0};
};

} // namespace tonewick::playback

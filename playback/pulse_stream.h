#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace tonewick::playback {

/// @brief Renders one block: a fluid_audio_func_t (@p out holds the left and right buffer).
using RenderBlock = int (*)(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
/// @brief Asked after each block: true when nothing sounds and nothing is due, and the last
/// @p quietFrames frames rendered were silent, so the stream may rest until wake(); the
/// renderer then starts its clock afresh with the next block.
using RenderIdle = bool (*)(void* data, int quietFrames);

/// @brief How the stream to the sound server is cut.
struct PulseStreamSettings {
    double sampleRate = 48000.0;
    /// Frames rendered and handed over at a time: the stream is topped up this often.
    int blockFrames = 256;
    /// Frames the server keeps queued ahead of the speaker at first, its and ours together:
    /// the output latency, and how long the render thread may be held up before the sound
    /// breaks. A stall that nearly empties it doubles it, a step at a time; an underrun
    /// takes it to ceilingFrames at once.
    int queuedFrames = 1920;
    int ceilingFrames = 9600;
    /// True: latency matters more than a whole sound; the queue never grows.
    bool interactive = false;
    /// While interactive: the queue (a sidetone heard as soon as the server allows) and the
    /// blocks it is topped up in.
    int interactiveQueuedFrames = 384;
    int interactiveBlockFrames = 64;
    /// Asked with the render's data after each block; null: the stream never rests.
    RenderIdle idle = nullptr;
    /// SCHED_FIFO priority of the render thread where the system allows it; 0: none.
    int realtimePriority = 0;
};

/// @brief The built-in synthesizer's own stream to a PulseAudio server. FluidSynth's driver
/// asks the server to queue a single period and renders a whole period at a time, so a
/// stream that can't lose its sound to a short stall has a long period and renders late;
/// here small blocks keep a queue topped up instead. The queue adapts: it starts short and
/// doubles when a stall nearly drains it, growing by a tenth of the time that passes so that
/// no tone is heard longer by the growth; it goes to its ceiling at once when a stall does
/// drain it. The next run starts short again; an interactive stream keeps it short.
class PulseStream {
public:
    /// @brief Connects to the server and starts rendering; nullptr with @p error set when
    /// no server takes the stream.
    static std::unique_ptr<PulseStream> start(const PulseStreamSettings& settings,
                                              RenderBlock render, void* data, std::string& error);
    /// @brief Stops rendering and leaves the server at once, without playing out the queue.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    /// @brief Any thread: keep the queue short (true), or let it grow after underruns.
    void setInteractive(bool interactive);
    /// @brief Any thread, never waits: something was posted to the renderer; a stream at
    /// rest starts again.
    void wake();
    /// @brief How long after the first sample of the block being written it is heard (what
    /// the server has queued ahead of it), in nanoseconds; any thread.
    std::int64_t speakerDelayNs() const { return speakerDelayNs_.load(); }
    /// @brief Times the stream has rested since it started (tests).
    int rests() const { return rests_.load(); }
    /// @brief The server went away (killed, or stopped): the stream renders no more. Any
    /// thread.
    bool gone() const { return gone_.load(); }
    /// @brief Any thread: a new run begins; the queue goes back to its first length.
    void restartQueue();
    /// @brief The queue the stream keeps, or grows toward, in milliseconds.
    int queuedMs() const;
    /// @brief The underruns the server has reported since the stream started.
    int underruns() const { return underruns_.load(); }
    /// @brief The stalls since the stream started that left the server less than three
    /// fifths of its buffer for the stream ahead of the speaker, without an underrun.
    int nearMisses() const { return nearMisses_.load(); }
    /// @brief The least the server was ahead of the speaker since the run began, in
    /// milliseconds, once the stream had caught up; -1 before then.
    int lowestAheadMs() const;

private:
    struct Connection;
    PulseStream(std::unique_ptr<Connection> connection, const PulseStreamSettings& settings,
                RenderBlock render, void* data);
    void run();
    bool waitForRoom();
    void applyQueue();
    void noteQueue(std::size_t room);
    void grow(int frames);
    int stepToward(int wanted);
    void write(const float* interleaved, int frames);
    int blockFrames() const;
    int queueFrames() const;
    bool restUntilWoken();
    void noteSpeakerDelay();
    static void onUnderflow(pa_stream* stream, void* self);
    static void onState(void* self, bool good);

    std::unique_ptr<Connection> connection_;
    PulseStreamSettings settings_;
    RenderBlock render_;
    void* data_;
    std::atomic<int> wantedFrames_;
    int askedFrames_; ///< what the server was last asked to queue (under the loop's lock)
    /// The queue was full since the last start, underrun or shrink, so that how far the
    /// server is ahead of the speaker tells how close a stall came (under the loop's lock).
    bool caughtUp_ = false;
    /// The server's buffer for the stream when a longer queue was last asked of it, until
    /// the server has taken it (under the loop's lock).
    std::uint32_t bufferBeforeGrowth_ = 0;
    /// A growing queue takes a step once this many times the step's time has passed.
    static constexpr int kSlowdown = 10;
    /// When the next step of a growing queue is due on the steady clock (under the loop's
    /// lock).
    std::int64_t nextStepAtNs_ = 0;
    /// After a rest, readings of how far the server is ahead count from then (under the
    /// loop's lock).
    std::int64_t readAheadFromNs_ = 0;
    /// An underrun: the queue grows to what is wanted in one go (under the loop's lock).
    bool growAtOnce_ = false;
    std::atomic<bool> interactive_;
    std::atomic<int> underruns_{0};
    std::atomic<int> nearMisses_{0};
    std::atomic<int> lowestAheadFrames_{-1};
    std::atomic<bool> woken_{false};
    std::atomic<bool> gone_{false};
    std::atomic<int> rests_{0};
    std::atomic<std::int64_t> speakerDelayNs_{0};
    int askedBlockFrames_; ///< the block the server was last asked to request (under the lock)
    std::vector<float> silence_; ///< the longest queue's worth, what a stream resumes with
    std::atomic_bool running_{true};
    std::thread thread_;
};

} // namespace tonewick::playback

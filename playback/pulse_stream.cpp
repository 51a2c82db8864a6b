#include "playback/pulse_stream.h"

#include "playback/message_queue.h"
#include "timer/thread_timing.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tonewick::playback {
namespace {

constexpr int kChannels = 2;

std::uint32_t bytesOf(int frames) {
    return static_cast<std::uint32_t>(frames) * kChannels * sizeof(float);
}

// The queue is the whole latency (the server counts its own buffer in it); the server asks
// for more whenever a block's room is free.
pa_buffer_attr bufferFor(int queuedFrames, int blockFrames) {
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = bytesOf(queuedFrames);
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = bytesOf(blockFrames);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    return buffer;
}

void signalLoop(void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void forget(pa_operation* operation) {
    if (operation != nullptr) {
        pa_operation_unref(operation);
    }
}

} // namespace

// The client library's own thread runs the connection; every call on it is made under its
// lock, and its callbacks only wake whoever waits.
struct PulseStream::Connection {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;

    ~Connection() {
        if (loop != nullptr) {
            pa_threaded_mainloop_stop(loop);
        }
        if (stream != nullptr) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context != nullptr) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop != nullptr) {
            pa_threaded_mainloop_free(loop);
        }
    }

    bool waitForContext() {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                return true;
            }
            if (!PA_CONTEXT_IS_GOOD(state)) {
                return false;
            }
            pa_threaded_mainloop_wait(loop);
        }
    }

    bool waitForStream() {
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            if (state == PA_STREAM_READY) {
                return true;
            }
            if (!PA_STREAM_IS_GOOD(state)) {
                return false;
            }
            pa_threaded_mainloop_wait(loop);
        }
    }

    int error() const { return context != nullptr ? pa_context_errno(context) : PA_ERR_INTERNAL; }
};

std::unique_ptr<PulseStream> PulseStream::start(const PulseStreamSettings& settings,
                                                RenderBlock render, void* data,
                                                std::string& error) {
    auto connection = std::make_unique<Connection>();
    connection->loop = pa_threaded_mainloop_new();
    if (connection->loop == nullptr) {
        error = pa_strerror(PA_ERR_INTERNAL);
        return nullptr;
    }
    pa_threaded_mainloop_lock(connection->loop);
    connection->context =
        pa_context_new(pa_threaded_mainloop_get_api(connection->loop), "Tonewick");
    pa_context_set_state_callback(
        connection->context, [](pa_context*, void* loop) { signalLoop(loop); }, connection->loop);
    bool ready =
        pa_context_connect(connection->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
        pa_threaded_mainloop_start(connection->loop) >= 0 && connection->waitForContext();
    if (ready) {
        pa_sample_spec format{};
        format.format = PA_SAMPLE_FLOAT32NE;
        format.channels = kChannels;
        format.rate = static_cast<std::uint32_t>(settings.sampleRate);
        connection->stream = pa_stream_new(connection->context, "Morse tones", &format, nullptr);
        // A stream that starts interactive starts with the short queue: one started long and
        // shortened keeps more than it is asked to until the server has played it out.
        const pa_buffer_attr buffer =
            settings.interactive
                ? bufferFor(settings.interactiveQueuedFrames, settings.interactiveBlockFrames)
                : bufferFor(settings.queuedFrames, settings.blockFrames);
        ready =
            connection->stream != nullptr &&
            pa_stream_connect_playback(connection->stream, nullptr, &buffer,
                                       static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY |
                                                                      PA_STREAM_INTERPOLATE_TIMING |
                                                                      PA_STREAM_AUTO_TIMING_UPDATE),
                                       nullptr, nullptr) >= 0;
        if (ready) {
            pa_stream_set_state_callback(
                connection->stream, [](pa_stream*, void* loop) { signalLoop(loop); },
                connection->loop);
            pa_stream_set_write_callback(
                connection->stream, [](pa_stream*, std::size_t, void* loop) { signalLoop(loop); },
                connection->loop);
            ready = connection->waitForStream();
        }
    }
    if (!ready) {
        error = pa_strerror(connection->error());
        pa_threaded_mainloop_unlock(connection->loop);
        return nullptr;
    }
    pa_threaded_mainloop_unlock(connection->loop);
    return std::unique_ptr<PulseStream>(
        new PulseStream(std::move(connection), settings, render, data));
}

PulseStream::PulseStream(std::unique_ptr<Connection> connection,
                         const PulseStreamSettings& settings, RenderBlock render, void* data)
    : connection_(std::move(connection)), settings_(settings), render_(render), data_(data),
      wantedFrames_(settings.queuedFrames),
      askedFrames_(settings.interactive ? settings.interactiveQueuedFrames : settings.queuedFrames),
      interactive_(settings.interactive),
      askedBlockFrames_(settings.interactive ? settings.interactiveBlockFrames
                                             : settings.blockFrames),
      silence_(static_cast<std::size_t>(std::max({settings.queuedFrames, settings.ceilingFrames,
                                                  settings.interactiveQueuedFrames})) *
               kChannels) {
    pa_threaded_mainloop_lock(connection_->loop);
    pa_stream_set_underflow_callback(connection_->stream, &PulseStream::onUnderflow, this);
    pa_context_set_state_callback(
        connection_->context,
        [](pa_context* context, void* self) {
            onState(self, PA_CONTEXT_IS_GOOD(pa_context_get_state(context)));
        },
        this);
    pa_stream_set_state_callback(
        connection_->stream,
        [](pa_stream* stream, void* self) {
            onState(self, PA_STREAM_IS_GOOD(pa_stream_get_state(stream)));
        },
        this);
    pa_threaded_mainloop_unlock(connection_->loop);
    thread_ = std::thread([this] { run(); });
}

PulseStream::~PulseStream() {
    running_.store(false);
    wake();
    pa_threaded_mainloop_lock(connection_->loop);
    pa_stream_set_underflow_callback(connection_->stream, nullptr, nullptr);
    pa_stream_set_state_callback(connection_->stream, nullptr, nullptr);
    pa_context_set_state_callback(connection_->context, nullptr, nullptr);
    pa_threaded_mainloop_signal(connection_->loop, 0);
    pa_threaded_mainloop_unlock(connection_->loop);
    thread_.join();
    connection_.reset();
}

// On the client library's thread: the connection or the stream changed state. One that has
// failed (the server was killed or stopped) wakes a render thread at rest, which then ends.
void PulseStream::onState(void* self, bool good) {
    auto* stream = static_cast<PulseStream*>(self);
    if (!good) {
        stream->gone_.store(true);
        stream->wake();
    }
    pa_threaded_mainloop_signal(stream->connection_->loop, 0);
}

// On the client library's thread: the queue ran dry. It goes to its ceiling, unless latency
// matters more: a stall that outlasted the queue once may come back longer, and a second
// split tone costs more than the latency.
void PulseStream::onUnderflow(pa_stream*, void* self) {
    auto* stream = static_cast<PulseStream*>(self);
    stream->underruns_.fetch_add(1);
    stream->caughtUp_ = false;
    stream->growAtOnce_ = true;
    stream->grow(stream->settings_.ceilingFrames);
    pa_threaded_mainloop_signal(stream->connection_->loop, 0);
}

// Under the loop's lock: the queue wanted grows to @p frames, never past the ceiling,
// unless latency matters more. It never shortens the queue, though a new run may have
// shortened it from another thread meanwhile.
void PulseStream::grow(int frames) {
    const int target = std::min(frames, std::max(settings_.ceilingFrames, settings_.queuedFrames));
    int wanted = wantedFrames_.load();
    while (!interactive_.load() && wanted < target) {
        if (wantedFrames_.compare_exchange_weak(wanted, target)) {
            return;
        }
    }
}

void PulseStream::setInteractive(bool interactive) {
    interactive_.store(interactive);
    if (interactive) {
        wantedFrames_.store(settings_.queuedFrames);
    }
}

void PulseStream::wake() {
    woken_.store(true);
    woken_.notify_one();
}

// What the server is asked to queue, and in what blocks: while latency matters, a short
// queue in small blocks, so that a key is heard as soon as the server allows.
int PulseStream::queueFrames() const {
    return interactive_.load() ? settings_.interactiveQueuedFrames : wantedFrames_.load();
}

int PulseStream::blockFrames() const {
    return interactive_.load() ? settings_.interactiveBlockFrames : settings_.blockFrames;
}

void PulseStream::restartQueue() {
    wantedFrames_.store(settings_.queuedFrames);
    lowestAheadFrames_.store(-1);
}

int PulseStream::queuedMs() const {
    return static_cast<int>(wantedFrames_.load() * 1000.0 / settings_.sampleRate + 0.5);
}

int PulseStream::lowestAheadMs() const {
    const int frames = lowestAheadFrames_.load();
    return frames < 0 ? -1 : static_cast<int>(frames * 1000.0 / settings_.sampleRate + 0.5);
}

// Under the loop's lock: asks the server for the queue wanted, when it changed. Every frame
// the queue grows by is rendered at once, ahead of the speaker, and every message after it
// goes that much later: grown in one go, the queue would lengthen the element or space
// sounding then by all of it, a dit heard as a dah. So it grows a step at a time, each step
// ten steps' time after the last: the run slows by a tenth meanwhile, and no element or
// space changes by more than a tenth and a block or two (the writer takes the steps up a
// block at a time). After an underrun the sound has broken already, and the queue jumps. A
// shorter queue is taken at once: in a run, messages keep their spacing whatever the queue.
void PulseStream::applyQueue() {
    const int wanted = queueFrames();
    const int next = growAtOnce_ || wanted <= askedFrames_ ? wanted : stepToward(wanted);
    growAtOnce_ = false;
    const int block = blockFrames();
    if (next == askedFrames_ && block == askedBlockFrames_) {
        return;
    }
    if (next < askedFrames_) {
        caughtUp_ = false; // the server holds more than it is asked to until it drains
    } else {
        const pa_buffer_attr* current = pa_stream_get_buffer_attr(connection_->stream);
        bufferBeforeGrowth_ = current != nullptr ? current->tlength : 0;
    }
    askedFrames_ = next;
    askedBlockFrames_ = block;
    const pa_buffer_attr buffer = bufferFor(next, block);
    forget(pa_stream_set_buffer_attr(connection_->stream, &buffer, nullptr, nullptr));
}

// Under the loop's lock: the queue to ask for on the way up to @p wanted: a step longer
// once the last step is long enough ago, else the queue asked already. Steps of 2 ms, finer
// than a block: the writer takes them up a block at a time.
int PulseStream::stepToward(int wanted) {
    const std::int64_t nowNs = steadyNowNs();
    if (nowNs < nextStepAtNs_) {
        return askedFrames_;
    }
    const int step = std::max(1, static_cast<int>(settings_.sampleRate / 500.0 + 0.5));
    nextStepAtNs_ = nowNs + std::llround(kSlowdown * step * 1e9 / settings_.sampleRate);
    return std::min(wanted, askedFrames_ + step);
}

// Under the loop's lock: waits until a block fits; false once the stream is to stop or
// the server has gone.
bool PulseStream::waitForRoom() {
    for (;;) {
        const std::size_t block = bytesOf(blockFrames());
        if (!running_.load(std::memory_order_relaxed) ||
            !PA_STREAM_IS_GOOD(pa_stream_get_state(connection_->stream))) {
            return false;
        }
        applyQueue();
        const std::size_t room = pa_stream_writable_size(connection_->stream);
        if (room == static_cast<std::size_t>(-1)) {
            pa_threaded_mainloop_wait(connection_->loop);
            continue;
        }
        noteQueue(room);
        if (room >= block) {
            return true;
        }
        pa_threaded_mainloop_wait(connection_->loop);
    }
}

// Under the loop's lock: once the writer has caught up, how far the server still is ahead
// of the speaker tells how close a stall came to breaking the sound. The server keeps about
// its buffer for the stream ahead and takes it in chunks of up to half of it; under three
// fifths it nearly broke: the queue doubles before the next stall does. Until the server has
// taken a longer queue asked of it, the old one's readings say nothing of the new; while it
// grows, they say nothing at all.
void PulseStream::noteQueue(std::size_t room) {
    if (room < bytesOf(blockFrames())) {
        caughtUp_ = true;
        return;
    }
    const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(connection_->stream);
    pa_usec_t ahead = 0;
    int negative = 0;
    if (!caughtUp_ || askedFrames_ != queueFrames() || buffer == nullptr ||
        steadyNowNs() < readAheadFromNs_ || buffer->tlength == bufferBeforeGrowth_ ||
        pa_stream_get_latency(connection_->stream, &ahead, &negative) < 0) {
        return;
    }
    bufferBeforeGrowth_ = 0;
    const int aheadFrames =
        negative != 0 ? 0 : static_cast<int>(double(ahead) * settings_.sampleRate / 1e6);
    const int lowest = lowestAheadFrames_.load();
    if (lowest < 0 || aheadFrames < lowest) {
        lowestAheadFrames_.store(aheadFrames);
    }
    if (5 * bytesOf(aheadFrames) < 3 * buffer->tlength) {
        nearMisses_.fetch_add(1);
        caughtUp_ = false; // one stall, one step
        grow(2 * askedFrames_);
    }
}

// Under the loop's lock: the block is heard once what the server holds ahead of it has
// played; a message's heard time follows from it.
void PulseStream::noteSpeakerDelay() {
    pa_usec_t ahead = 0;
    int negative = 0;
    if (pa_stream_get_latency(connection_->stream, &ahead, &negative) >= 0) {
        speakerDelayNs_.store(negative != 0 ? 0 : static_cast<std::int64_t>(ahead) * 1000);
    }
}

void PulseStream::write(const float* interleaved, int frames) {
    noteSpeakerDelay();
    pa_stream_write(connection_->stream, interleaved, bytesOf(frames), nullptr, 0,
                    PA_SEEK_RELATIVE);
}

// Nothing sounds: the stream is corked where it stands, its queue full of the silence just
// rendered, and the render thread sleeps until a message comes. Uncorked, the server plays
// that silence and takes the stream a block at a time at once, so the first sound after a
// rest is as far ahead of the speaker as any other. When the queue wanted changed meanwhile
// (a window that keys opened or closed), what the server held is dropped and a queue of the
// new length written in its place. False when the stream is to stop.
bool PulseStream::restUntilWoken() {
    pa_threaded_mainloop_lock(connection_->loop);
    forget(pa_stream_cork(connection_->stream, 1, nullptr, nullptr));
    const int held = askedFrames_;
    pa_threaded_mainloop_unlock(connection_->loop);
    rests_.fetch_add(1);
    while (!woken_.exchange(false) && running_.load()) {
        woken_.wait(false);
    }
    if (gone_.load()) {
        return false;
    }
    pa_threaded_mainloop_lock(connection_->loop);
    growAtOnce_ = true; // nothing sounds: no element to lengthen
    applyQueue();
    if (askedFrames_ != held) {
        forget(pa_stream_flush(connection_->stream, nullptr, nullptr));
        pa_stream_write(connection_->stream, silence_.data(), bytesOf(askedFrames_), nullptr, 0,
                        PA_SEEK_RELATIVE);
    }
    forget(pa_stream_cork(connection_->stream, 0, nullptr, nullptr));
    caughtUp_ = false;
    // How far ahead the server is reads low until its timing after the cork is known: no
    // near miss is counted meanwhile, or every rest would grow the queue.
    readAheadFromNs_ =
        steadyNowNs() + std::llround(2.0 * askedFrames_ * 1e9 / settings_.sampleRate);
    pa_threaded_mainloop_unlock(connection_->loop);
    return running_.load();
}

// Runs on the render thread: its buffers are made before the loop, nothing inside it
// allocates or waits on anything but the server's room for the next block.
void PulseStream::run() {
    if (settings_.realtimePriority > 0) {
        timer::raiseToRealTime(0, settings_.realtimePriority); // refused: stays as it is
    }
    const auto most =
        static_cast<std::size_t>(std::max(settings_.blockFrames, settings_.interactiveBlockFrames));
    std::vector<float> left(most);
    std::vector<float> right(most);
    std::vector<float> interleaved(most * kChannels);
    float* channels[kChannels] = {left.data(), right.data()};
    for (;;) {
        pa_threaded_mainloop_lock(connection_->loop);
        const bool room = waitForRoom();
        const int frames = blockFrames();
        // Twice the queue: the stream's first burst, before the server plays, is long past
        // when it first rests, and the whole queue it rests with is silence.
        const int quietNeeded = 2 * askedFrames_ + frames;
        pa_threaded_mainloop_unlock(connection_->loop);
        if (!room) {
            break; // stopping, or the server is gone: silence, as with a lost device
        }
        std::fill(left.begin(), left.end(), 0.0F);
        std::fill(right.begin(), right.end(), 0.0F);
        render_(data_, frames, 0, nullptr, kChannels, channels);
        for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
            interleaved[kChannels * i] = left[i];
            interleaved[kChannels * i + 1] = right[i];
        }
        pa_threaded_mainloop_lock(connection_->loop);
        write(interleaved.data(), frames);
        // Only a full queue rests: uncorked, the server then takes it a block at a time at
        // once, and the renderer's new clock learns from steady buffers, not from a burst.
        const bool full = pa_stream_writable_size(connection_->stream) < bytesOf(frames);
        pa_threaded_mainloop_unlock(connection_->loop);
        // Cleared before asking, so that a message posted after the answer still wakes.
        woken_.store(false);
        if (full && settings_.idle != nullptr && settings_.idle(data_, quietNeeded) &&
            !restUntilWoken()) {
            break;
        }
    }
}

} // namespace tonewick::playback

#include "playback/timed_renderer.h"

#include "playback/midi_apply.h"

#include <algorithm>
#include <chrono>

namespace tonewick::playback {
namespace {

constexpr int kMaxChannels = 16;

double synthSampleRate(fluid_synth_t* synth) {
    double rate = 48000.0;
    fluid_settings_getnum(fluid_synth_get_settings(synth), "synth.sample-rate", &rate);
    return rate;
}

} // namespace

std::int64_t TimedRenderer::steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool TimedRenderer::post(std::uint32_t message, std::int64_t sentNs) {
    return queue_.push({message, sentNs});
}

int TimedRenderer::render(void* self, int len, int nfx, float* fx[], int nout, float* out[]) {
    return static_cast<TimedRenderer*>(self)->renderBuffer(len, {nfx, fx, nout, out});
}

// Runs on the audio thread: no locks, no allocation, no logging.
int TimedRenderer::renderBuffer(int len, const Buffers& buffers) {
    if (!clock_) {
        // The driver may have changed the rate (a JACK server imposes its own).
        clock_.emplace(synthSampleRate(synth_));
    }
    clock_->bufferStarted(rendered_, len, now_());
    takeQueued();
    int done = 0;
    int result = FLUID_OK;
    while (placedCount_ > 0) {
        const Placed& next = placed_[placedHead_];
        const std::int64_t offset = std::max<std::int64_t>(next.sample - rendered_, done);
        if (offset >= len) {
            break;
        }
        result |= renderPart(done, static_cast<int>(offset) - done, buffers);
        done = static_cast<int>(offset);
        applyMidiMessage(synth_, next.message);
        placedHead_ = (placedHead_ + 1) % placed_.size();
        --placedCount_;
    }
    result |= renderPart(done, len - done, buffers);
    rendered_ += len;
    return result == FLUID_OK ? FLUID_OK : FLUID_FAILED;
}

void TimedRenderer::takeQueued() {
    while (placedCount_ < placed_.size()) {
        const auto message = queue_.front();
        if (!message) {
            return;
        }
        queue_.pop();
        placed_[(placedHead_ + placedCount_) % placed_.size()] = {
            message->message, clock_->sampleFor(message->sentNs)};
        ++placedCount_;
    }
}

int TimedRenderer::renderPart(int offset, int frames, const Buffers& buffers) {
    if (frames <= 0) {
        return FLUID_OK;
    }
    const int nout = std::min(buffers.nout, kMaxChannels);
    std::array<float*, kMaxChannels> out{};
    for (int i = 0; i < nout; ++i) {
        out[i] = buffers.out[i] + offset;
    }
    std::array<float*, kMaxChannels> fx{};
    int nfx = std::min(buffers.nfx, kMaxChannels);
    for (int i = 0; i < nfx; ++i) {
        fx[i] = buffers.fx[i] + offset;
    }
    if (nfx == 0 && nout >= 2) {
        // Drivers without effect buffers: the effects go into the dry mix.
        fx = {out[0], out[1], out[0], out[1]};
        nfx = 4;
    }
    return fluid_synth_process(synth_, frames, nfx, fx.data(), nout, out.data());
}

} // namespace tonewick::playback

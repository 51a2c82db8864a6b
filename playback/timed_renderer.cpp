#include "playback/timed_renderer.h"

#include "playback/midi_apply.h"
#include "playback/sound_mix.h"

#include <algorithm>
#include <cmath>

namespace tonewick::playback {
namespace {

double synthSampleRate(fluid_synth_t* synth) {
    double rate = 48000.0;
    fluid_settings_getnum(fluid_synth_get_settings(synth), "synth.sample-rate", &rate);
    return rate;
}

} // namespace

// Once one message waits in the backlog, every later one waits behind it until the audio
// thread has taken the backlog whole: so nothing overtakes an older message.
bool TimedRenderer::post(std::uint32_t message, std::int64_t sentNs) {
    return push({message, sentNs});
}

bool TimedRenderer::postImmediate(std::uint32_t message, std::int64_t sentNs) {
    return push({message, sentNs, true});
}

bool TimedRenderer::push(const TimedMidiMessage& message) {
    if (!backlogWaiting_.load(std::memory_order_acquire) && queue_.push(message)) {
        return true;
    }
    const std::lock_guard lock(backlogMutex_);
    if (!backlogWaiting_.load(std::memory_order_relaxed) && queue_.push(message)) {
        return true;
    }
    backlogWaiting_.store(true, std::memory_order_relaxed);
    return backlog_.push(message);
}

int TimedRenderer::render(void* self, int len, int nfx, float* fx[], int nout, float* out[]) {
    return static_cast<TimedRenderer*>(self)->renderBuffer(len, {nfx, fx, nout, out});
}

// Runs on the audio thread: no waiting on a lock, no allocation, no logging.
int TimedRenderer::renderBuffer(int len, const Buffers& buffers) {
    startBuffer(len);
    if (engineWaiting_.load(std::memory_order_acquire)) {
        takeSoundEngine();
    }
    takeQueued();
    if (backlogWaiting_.load(std::memory_order_acquire)) {
        takeBacklog();
    }
    placeHeld();
    takeCommands();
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
        if (!overriddenAtOnce(next)) {
            apply(next.message);
        }
        placedHead_ = (placedHead_ + 1) % placed_.size();
        --placedCount_;
    }
    result |= renderPart(done, len - done, buffers);
    followQuiet(len, buffers);
    rendered_ += len;
    passReports();
    return result == FLUID_OK ? FLUID_OK : FLUID_FAILED;
}

// A command goes to the sample a message sent at its instant would take (never one already
// rendered), and the engine takes it on that frame of its own. Until an engine is there,
// or while its schedule is full, commands wait in the queue.
void TimedRenderer::takeCommands() {
    if (!engine_) {
        return;
    }
    const std::int64_t engineOffset = engine_->position() - rendered_;
    for (auto timed = link_.front(); timed; timed = link_.front()) {
        band::Command command = timed->command;
        command.frame = std::max(clock_->onTimeSample(timed->atNs), rendered_) + engineOffset;
        if (!engine_->schedule(command)) {
            return;
        }
        link_.pop();
    }
}

// What the engine let go of is told back with the instant its frame stands for.
void TimedRenderer::passReports() {
    if (!engine_) {
        return;
    }
    const std::int64_t engineOffset = engine_->position() - rendered_;
    band::StationReports& reports = engine_->reports();
    for (auto report = reports.front(); report; report = reports.front()) {
        if (!link_.report(*report, clock_->sentNsOf(report->frame - engineOffset))) {
            return;
        }
        reports.pop();
    }
}

// After a rest the stream takes its queue a block at a time at once: its first buffer is as
// far ahead of the speaker as any in a steady stream, and what the clock learnt before the
// rest no longer lines up with the samples. So the clock starts afresh from it.
void TimedRenderer::startBuffer(int len) {
    if (!clock_) {
        // The driver may have changed the rate (a JACK server imposes its own).
        rate_ = synthSampleRate(synth_);
        spacing_.emplace(rate_);
    }
    if (!clock_ || restarting_) {
        clock_.emplace(rate_);
        restarting_ = false;
    }
    const std::int64_t nowNs = now_();
    clock_->bufferStarted(rendered_, len, nowNs);
    placementDelayNs_.store(
        std::llround(double(clock_->onTimeSample(nowNs) - rendered_) * 1e9 / rate_));
}

bool TimedRenderer::idle(void* self, int quietFrames) {
    auto* renderer = static_cast<TimedRenderer*>(self);
    if (renderer->quietFrames_ < quietFrames || !renderer->nothingSounds()) {
        return false;
    }
    renderer->restarting_ = true;
    return true;
}

// Nothing is queued or placed, no run and no note is on. With the silence rendered since
// (followQuiet), every tail has ended too: an instrument's release, the click-free tone's
// edges, the band's fade. The band engine says for itself whether anything of its own (a
// station, the tone, the band) sounds or is scheduled, and no command for it may wait.
bool TimedRenderer::nothingSounds() const {
    return placedCount_ == 0 && !queue_.front() && !backlogWaiting_.load() && !runOn_ &&
           notesOn_.none() && (!engine_ || engine_->idle()) && !link_.front();
}

void TimedRenderer::followQuiet(int len, const Buffers& buffers) {
    bool silent = nothingSounds() && buffers.nout >= 2;
    for (int channel = 0; silent && channel < 2; ++channel) {
        const float* samples = buffers.out[channel];
        silent = std::all_of(samples, samples + len, [](float x) { return x == 0.0F; });
    }
    quietFrames_ = silent ? quietFrames_ + len : 0;
}

void TimedRenderer::takeQueued() {
    for (auto message = queue_.front(); message && placeNext(*message); message = queue_.front()) {
        queue_.pop();
    }
}

// Never waits for the sender: a buffer that finds the backlog locked leaves it to the next.
// Under the lock nothing new enters the queue, so what is queued is older than the backlog.
void TimedRenderer::takeBacklog() {
    const std::unique_lock lock(backlogMutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        return;
    }
    takeQueued();
    if (queue_.front()) {
        return;
    }
    while (!backlog_.empty() && placeNext(backlog_.front())) {
        backlog_.pop();
    }
    if (backlog_.empty()) {
        backlogWaiting_.store(false, std::memory_order_release);
    }
}

// Messages sent less than a sample apart land on one sample; played one by one, a burst of
// them would start and end hundreds of voices at once, more than the synthesizer's event
// queue takes (lost events leave voices sounding), so only the last one for a note counts.
// Never a Note Off followed by a Note On, though: that would join two elements into one.
bool TimedRenderer::overriddenAtOnce(const Placed& message) const {
    if (placedCount_ < 2 || isMarker(message.message)) {
        return false;
    }
    const Placed& after = placed_[(placedHead_ + 1) % placed_.size()];
    const bool joinsElements =
        isNoteMessage(message.message) && !isNoteOn(message.message) && isNoteOn(after.message);
    return after.sample == message.sample && !joinsElements &&
           messageTarget(after.message) == messageTarget(message.message);
}

// Room for two: a message may bring a held one with it.
bool TimedRenderer::placeNext(const TimedMidiMessage& message) {
    if (placedCount_ + 2 > placed_.size()) {
        return false;
    }
    // A keyed tone goes to the first sample not rendered yet: heard as soon as it can be.
    const std::int64_t onTime =
        message.immediate ? rendered_ : clock_->onTimeSample(message.sentNs);
    placeAll(spacing_->take(message.message, message.sentNs, onTime, rendered_));
    return true;
}

void TimedRenderer::placeHeld() {
    if (placedCount_ + 2 <= placed_.size()) {
        placeAll(spacing_->flush(rendered_));
    }
}

void TimedRenderer::placeAll(const MessageSpacing::Placements& placements) {
    for (std::size_t i = 0; i < placements.count; ++i) {
        const MessageSpacing::Placement& placement = placements.items[i];
        placed_[(placedHead_ + placedCount_) % placed_.size()] = {placement.message,
                                                                  placement.sample};
        ++placedCount_;
    }
}

void TimedRenderer::setSoundEngine(std::unique_ptr<band::SoundEngine> engine) {
    const std::lock_guard lock(engineMutex_);
    engineSlot_ = std::move(engine);
    engineWaiting_.store(true, std::memory_order_release);
}

// A new engine takes over the key and the run as the old one had them.
void TimedRenderer::takeSoundEngine() {
    const std::unique_lock lock(engineMutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        return;
    }
    if (engine_ && engineSlot_) {
        engineSlot_->setRunActive(engine_->runActive());
        if (engine_->isKeyDown()) {
            engineSlot_->keyDown();
        }
    }
    std::swap(engine_, engineSlot_);
    engineWaiting_.store(false, std::memory_order_release);
}

// The click-free tone takes the notes in the synthesizer's place; run marks go to the band.
void TimedRenderer::apply(std::uint32_t message) {
    if (isNoteMessage(message)) {
        notesOn_.set((message & 0x0FU) * 128U + ((message >> 8U) & 0x7FU), isNoteOn(message));
    }
    if (message == kRunStarts || message == kRunEnds) {
        runOn_ = message == kRunStarts;
    }
    (void)applyToSound(synth_, engine_.get(), message);
}

int TimedRenderer::renderPart(int offset, int frames, const Buffers& buffers) {
    return renderSound(synth_, engine_.get(), {buffers.nfx, buffers.fx, buffers.nout, buffers.out},
                       offset, frames);
}

} // namespace tonewick::playback

/*
 * Records one input port into memory sized in advance and logs for each process cycle its first
 * frame, start time, wake-up time and period, so that a frame index can later be turned into
 * microseconds. open() comes first: it sizes the storage, then activates the client whose callback
 * fills it. The process thread publishes its work by storing the two counts with release order,
 * and the readers load them with acquire order and look at nothing beyond them. The counts are not
 * reset, so a second start() appends to the first recording.
 */
#include "jack_capture.h"

#include <algorithm>
#include <cstring>

namespace tonewick::bench {

JackCapture::~JackCapture() {
    // Deactivating first ends the process callbacks, which write into the vectors destroyed right
    // after this body.
    if (client_ != nullptr) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

bool JackCapture::open(double seconds, std::string& error) {
    jack_status_t status{};
    client_ = jack_client_open("Tonewick capture", JackNoStartServer, &status);
    if (client_ == nullptr) {
        error = "no JACK server is running";
        return false;
    }
    usPerFrame_ = 1e6 / jack_get_sample_rate(client_);
    const auto frames = static_cast<std::size_t>(seconds * jack_get_sample_rate(client_));
    buffer_.assign(frames, 0.0F);
    // One cycle more than the whole division covers the remainder: 480,000 frames in periods of
    // 1,024 give 468 + 1 = 469. A period made shorter later uses the cycles up before the frames,
    // so record() checks both limits.
    cycles_.assign(frames / jack_get_buffer_size(client_) + 1, Cycle{});
    input_ = jack_port_register(client_, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    // The callbacks have to be set before jack_activate(), since JACK may call them from then on.
    jack_set_process_callback(client_, &JackCapture::process, this);
    jack_set_xrun_callback(client_, &JackCapture::xrun, this);
    // On failure client_ stays set, and the destructor closes it.
    if (input_ == nullptr || jack_activate(client_) != 0) {
        error = "the capture client could not start";
        return false;
    }
    return true;
}

bool JackCapture::connectFrom(const std::string& sourcePort, std::string& error) {
    if (jack_connect(client_, sourcePort.c_str(), jack_port_name(input_)) != 0) {
        error = "could not connect " + sourcePort;
        return false;
    }
    return true;
}

double JackCapture::sampleRate() const {
    return jack_get_sample_rate(client_);
}

std::uint32_t JackCapture::playbackLatencyFrames(const std::string& port) const {
    jack_port_t* handle = jack_port_by_name(client_, port.c_str());
    // An unknown port gives 0, the same answer as a port without latency.
    if (handle == nullptr) {
        return 0;
    }
    jack_latency_range_t range{};
    jack_port_get_latency_range(handle, JackPlaybackLatency, &range);
    return range.max;
}

std::vector<float> JackCapture::samples() const {
    const std::size_t count = frameCount_.load(std::memory_order_acquire);
    return {buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count)};
}

double JackCapture::frameTimeUs(std::size_t frame, FrameClock clock) const {
    const std::size_t count = cycleCount_.load(std::memory_order_acquire);
    const auto end = cycles_.begin() + static_cast<std::ptrdiff_t>(count);
    // Finds the first cycle that starts after the frame; the one before it holds the frame. With
    // cycles at 0, 256 and 512, frame 300 stops at 512 and uses the cycle at 256, with an offset
    // of 44. A frame past the end is extrapolated from the last cycle.
    const auto after =
        std::upper_bound(cycles_.begin(), end, frame,
                         [](std::size_t f, const Cycle& c) { return f < c.firstFrame; });
    if (after == cycles_.begin()) {
        return 0.0;
    }
    const Cycle& cycle = *(after - 1);
    const double offset = static_cast<double>(frame - cycle.firstFrame);
    switch (clock) {
    case FrameClock::Filtered:
        // The frame is spread over the cycle's own measured period, not the nominal rate, so its
        // time runs on toward the next cycle's filtered start.
        return static_cast<double>(cycle.startUs) + offset * cycle.periodUs / cycle.frames;
    case FrameClock::Wake:
        return static_cast<double>(cycle.wakeUs) + offset * usPerFrame_;
    case FrameClock::Envelope:
        break;
    }
    // The lead already has the stream position taken out, so the frame's whole index is added
    // back, not its offset in the cycle.
    return envelopeLeadUs(after - 1 - cycles_.begin()) + static_cast<double>(frame) * usPerFrame_;
}

// A cycle's lead (its wake-up less its place in the stream) is compared with the smallest
// lead before it and the smallest after it, each within kReach cycles; of the two, the later
// is taken, so that a step of the stream (a lost cycle) on one side does not pull the
// cycles on the other side with it.
double JackCapture::envelopeLeadUs(std::ptrdiff_t index) const {
    // The reach counts cycles, so its time grows with the period: at 48,000 Hz, 20 cycles of 256
    // frames are about 107 ms.
    constexpr std::ptrdiff_t kReach = 20;
    const auto count = static_cast<std::ptrdiff_t>(cycleCount_.load(std::memory_order_acquire));
    // Both minimums start from the cycle's own lead, so the result never exceeds it. The first and
    // last cycles have one empty side and get their own lead back.
    double before = leadUs(index);
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, index - kReach); i < index; ++i) {
        before = std::min(before, leadUs(i));
    }
    double after = leadUs(index);
    for (std::ptrdiff_t i = index + 1; i < std::min(count, index + kReach + 1); ++i) {
        after = std::min(after, leadUs(i));
    }
    // Leads of 100, 900, 100 give the middle cycle 100, so a late wake-up is ignored. Leads of
    // 100, 100, 5100, 5100 give the third cycle 5100, so a lasting step is kept.
    return std::max(before, after);
}

// Constant for a steady stream, and larger by as much as a cycle woke late. At 48,000 Hz a cycle
// at frame 480 that woke at 1,010,120 us has a lead of 1,000,120 us.
double JackCapture::leadUs(std::ptrdiff_t index) const {
    const Cycle& cycle = cycles_[static_cast<std::size_t>(index)];
    return static_cast<double>(cycle.wakeUs) - static_cast<double>(cycle.firstFrame) * usPerFrame_;
}

bool JackCapture::stalledBetween(double fromUs, double toUs) const {
    const auto count = static_cast<std::ptrdiff_t>(cycleCount_.load(std::memory_order_acquire));
    // The binary search relies on the wake-up times rising from cycle to cycle, as they are logged
    // in order.
    const auto first = std::lower_bound(
        cycles_.begin(), cycles_.begin() + count, fromUs,
        [](const Cycle& c, double us) { return static_cast<double>(c.wakeUs) < us; });
    for (std::ptrdiff_t i = first - cycles_.begin();
         i < count && static_cast<double>(cycles_[static_cast<std::size_t>(i)].wakeUs) <= toUs;
         ++i) {
        // For 256 frames at 48,000 Hz the limit is about 2,667 us behind the envelope.
        const double halfPeriodUs = cycles_[static_cast<std::size_t>(i)].frames * usPerFrame_ / 2;
        if (leadUs(i) - envelopeLeadUs(i) > halfPeriodUs) {
            return true;
        }
    }
    return false;
}

int JackCapture::process(jack_nframes_t frames, void* self) {
    static_cast<JackCapture*>(self)->record(frames);
    return 0;
}

int JackCapture::xrun(void* self) {
    auto* capture = static_cast<JackCapture*>(self);
    // The counter runs on past the array, so xruns() still counts those whose times no longer fit.
    const int index = capture->xruns_.fetch_add(1);
    if (static_cast<std::size_t>(index) < capture->xrunTimes_.size()) {
        capture->xrunTimes_[static_cast<std::size_t>(index)].store(jack_get_time());
    }
    return 0;
}

bool JackCapture::xrunBetween(double fromUs, double toUs) const {
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(xruns_.load()), xrunTimes_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = static_cast<double>(xrunTimes_[i].load());
        if (at >= fromUs && at <= toUs) {
            return true;
        }
    }
    return false;
}

// Runs on JACK's process thread: copies only, into room reserved beforehand.
void JackCapture::record(jack_nframes_t frames) {
    if (!recording_.load(std::memory_order_acquire)) {
        return;
    }
    // Relaxed loads are enough here because this thread alone writes the two counts.
    const std::size_t first = frameCount_.load(std::memory_order_relaxed);
    const std::size_t cycle = cycleCount_.load(std::memory_order_relaxed);
    // A cycle is taken whole or not at all, so the frames and the cycle log stay in step.
    if (first + frames > buffer_.size() || cycle >= cycles_.size()) {
        return;
    }
    // Read before the copying, so that the work below does not count as a late wake-up.
    const jack_time_t wakeUs = jack_get_time();
    jack_nframes_t currentFrames = 0;
    jack_time_t currentUs = 0;
    jack_time_t nextUs = 0;
    float periodUs = 0;
    // The order of the two times is checked as well, because they are unsigned and their
    // difference becomes the period.
    const bool timed =
        jack_get_cycle_times(client_, &currentFrames, &currentUs, &nextUs, &periodUs) == 0 &&
        nextUs > currentUs;
    if (!timed) {
        // Right after an xrun the server may have no cycle times: take the cycle as nominal.
        currentUs = jack_frames_to_time(client_, jack_last_frame_time(client_));
        nextUs = currentUs + static_cast<jack_time_t>(frames * 1e6 / jack_get_sample_rate(client_));
    }
    const auto* input = static_cast<const float*>(jack_port_get_buffer(input_, frames));
    std::memcpy(buffer_.data() + first, input, frames * sizeof(float));
    cycles_[cycle] = {first, currentUs, wakeUs, static_cast<float>(nextUs - currentUs), frames};
    // The cycle is published before its frames, so a reader that sees the new frame count also
    // finds the cycle that places them.
    cycleCount_.store(cycle + 1, std::memory_order_release);
    frameCount_.store(first + frames, std::memory_order_release);
}

} // namespace tonewick::bench

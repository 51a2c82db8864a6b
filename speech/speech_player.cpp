#include "speech/speech_player.h"

#ifdef TONEWICK_HAVE_PULSE
#include <pulse/error.h>
#include <pulse/simple.h>
#endif

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tonewick::speech {
namespace {

using namespace std::chrono_literals;

// The program's end waits no longer than this for a sound server that does not answer; the
// thread then finishes alone, its state kept alive by its own reference.
constexpr auto kLongestEndWait = 1s;

struct Job {
    Clip clip;
    SpeechOutput::Done done;
};

// What the output and its thread share, under one lock that neither holds while it waits on
// the sound server.
struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> next;
    bool stopping = false; ///< the clip under way is to end now
    bool quitting = false;
    bool reporting = true; ///< false once the output is gone: nothing is reported any more
    bool ended = false;    ///< the thread has finished

    // Reports an outcome unless the output has gone meanwhile.
    void report(const SpeechOutput::Done& done, PlayOutcome outcome, const std::string& problem) {
        std::lock_guard lock(mutex);
        if (reporting && done) {
            done(outcome, problem);
        }
    }
    bool shouldStop() {
        std::lock_guard lock(mutex);
        return stopping || quitting;
    }
};

#ifdef TONEWICK_HAVE_PULSE

constexpr int kQueueMs = 100;
constexpr int kBlockMs = 10;
// A server that takes a new stream rewinds what its sink had rendered ahead, and the first
// tens of milliseconds of the stream can go unheard (its monitor, recording, loses them
// too): each clip begins with this much silence, so that nothing of the voice is lost.
constexpr int kLeadInMs = 100;

struct StreamDeleter {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};
using Stream = std::unique_ptr<pa_simple, StreamDeleter>;

Stream openStream(double sampleRate, std::string& problem) {
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), 1};
    const auto queueBytes =
        static_cast<std::uint32_t>(sampleRate * kQueueMs / 1000.0 * sizeof(float));
    const pa_buffer_attr attributes{static_cast<std::uint32_t>(-1), queueBytes,
                                    static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                                    static_cast<std::uint32_t>(-1)};
    int error = 0;
    Stream stream(pa_simple_new(nullptr, "Tonewick", PA_STREAM_PLAYBACK, nullptr, "Spoken answer",
                                &format, nullptr, &attributes, &error));
    if (!stream) {
        problem = pa_strerror(error);
    }
    return stream;
}

// Waits for what the server still holds to be heard, as long as nobody stops it.
bool waitUntilHeard(State& state, pa_simple* stream) {
    int error = 0;
    const pa_usec_t latency = pa_simple_get_latency(stream, &error);
    const auto heardAt = std::chrono::steady_clock::now() + std::chrono::microseconds(latency);
    while (std::chrono::steady_clock::now() < heardAt) {
        if (state.shouldStop()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kBlockMs));
    }
    return true;
}

PlayOutcome playOn(State& state, const Clip& clip, std::string& problem) {
    Stream stream = openStream(clip.sampleRate, problem);
    if (!stream) {
        return PlayOutcome::Failed;
    }
    const auto block = static_cast<std::size_t>(clip.sampleRate * kBlockMs / 1000.0);
    const std::vector<float> leadIn(static_cast<std::size_t>(clip.sampleRate * kLeadInMs / 1000.0));
    int error = 0;
    if (pa_simple_write(stream.get(), leadIn.data(), leadIn.size() * sizeof(float), &error) < 0) {
        problem = pa_strerror(error);
        return PlayOutcome::Failed;
    }
    for (std::size_t at = 0; at < clip.samples.size(); at += block) {
        const std::size_t frames = std::min(block, clip.samples.size() - at);
        if (state.shouldStop()) {
            pa_simple_flush(stream.get(), &error);
            return PlayOutcome::Stopped;
        }
        // Blocks while the server's queue is full: the clip goes out at the speed it plays.
        if (pa_simple_write(stream.get(), clip.samples.data() + at, frames * sizeof(float),
                            &error) < 0) {
            problem = pa_strerror(error);
            return PlayOutcome::Failed;
        }
    }
    if (!waitUntilHeard(state, stream.get())) {
        pa_simple_flush(stream.get(), &error);
        return PlayOutcome::Stopped;
    }
    pa_simple_drain(stream.get(), &error);
    return PlayOutcome::Heard;
}

#else

PlayOutcome playOn(State&, const Clip&, std::string& problem) {
    problem = "this build of Tonewick has no sound server output for speech";
    return PlayOutcome::Failed;
}

#endif

void run(const std::shared_ptr<State>& state) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(state->mutex);
            state->changed.wait(lock, [&state] { return state->quitting || state->next; });
            if (state->quitting) {
                break;
            }
            job = std::move(*state->next);
            state->next.reset();
            state->stopping = false;
        }
        std::string problem;
        const PlayOutcome outcome =
            job.clip.samples.empty() ? PlayOutcome::Heard : playOn(*state, job.clip, problem);
        state->report(job.done, outcome, problem);
    }
    std::lock_guard lock(state->mutex);
    state->ended = true;
    state->changed.notify_all();
}

class SpeechPlayer : public SpeechOutput {
public:
    ~SpeechPlayer() override {
        if (!thread_.joinable()) {
            return;
        }
        std::unique_lock lock(state_->mutex);
        state_->quitting = true;
        state_->reporting = false;
        state_->changed.notify_all();
        if (state_->changed.wait_for(lock, kLongestEndWait, [this] { return state_->ended; })) {
            lock.unlock();
            thread_.join();
        } else {
            thread_.detach();
        }
    }

    void play(Clip clip, Done done) override {
        std::lock_guard lock(state_->mutex);
        if (!thread_.joinable()) {
            thread_ = std::thread(run, state_);
        }
        state_->next = Job{std::move(clip), std::move(done)};
        state_->stopping = true; // whatever plays now gives way
        state_->changed.notify_all();
    }

    void stop() override {
        std::lock_guard lock(state_->mutex);
        state_->next.reset();
        state_->stopping = true;
        state_->changed.notify_all();
    }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};

} // namespace

std::unique_ptr<SpeechOutput> makeSpeechPlayer() {
    return std::make_unique<SpeechPlayer>();
}

} // namespace tonewick::speech

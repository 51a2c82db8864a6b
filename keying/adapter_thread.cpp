#include "keying/adapter_thread.h"

#include "keying/keying_words.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tonewick::keying {

namespace {

// How long the program's end waits for the adapters to close before it leaves them.
constexpr std::chrono::seconds kCloseWait{1};

} // namespace

// Everything the thread touches, kept alive by the thread itself: when the owner goes
// while a call into JACK still waits, the thread finishes with it later.
struct AdapterThread::Shared {
    using Job = std::function<void()>;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    bool stopped = false;

    std::mutex sinkMutex; ///< the inputs' threads against the owner's going
    Sink sink;

    std::unique_ptr<JackKeyInput> jack;
    std::unique_ptr<AlsaKeyInput> alsa;

    void post(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        wake.notify_all();
    }

    void deliver(const KeyAction& action, Time time) {
        const std::lock_guard lock(sinkMutex);
        if (sink) {
            sink(action, time);
        }
    }

    // Under the sink's lock, so that no report reaches an owner that has gone.
    void report(const std::function<void(AdaptersOpened)>& done, AdaptersOpened opened) {
        const std::lock_guard lock(sinkMutex);
        if (sink) {
            done(std::move(opened));
        }
    }

    void closeInputs() {
        alsa.reset();
        jack.reset();
    }

    AdaptersOpened open(const std::optional<KeySource>& chosen, const KeyHandler& handler) {
        closeInputs();
        AdaptersOpened opened{listKeySources(), {}, {}};
        jack = std::make_unique<JackKeyInput>(handler);
        opened.jackPort = jack->portName();
        if (chosen && chosen->api == "JACK" && !jack->connectFrom(chosen->port)) {
            //: %1 is the MIDI input's name, as the system gives it
            opened.error = KeyingWords::tr("The MIDI input \"%1\" cannot be connected.")
                               .arg(QString::fromStdString(chosen->port))
                               .toStdString();
        } else if (chosen && chosen->api == "ALSA") {
            alsa = std::make_unique<AlsaKeyInput>(handler, chosen->port);
            opened.error = alsa->errorText();
        }
        return opened;
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (jobs.empty()) {
                    break;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
        closeInputs();
        const std::lock_guard lock(mutex);
        stopped = true;
        wake.notify_all();
    }
};

AdapterThread::AdapterThread(Sink sink) : shared_(std::make_shared<Shared>()) {
    shared_->sink = std::move(sink);
    std::thread([shared = shared_] { shared->run(); }).detach();
}

// The sink goes first, so no key reaches the owner once this returns, whatever the thread
// is doing; then the thread is given a moment to close the inputs.
AdapterThread::~AdapterThread() {
    {
        const std::lock_guard lock(shared_->sinkMutex);
        shared_->sink = nullptr;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->jobs.clear();
    shared_->stopping = true;
    shared_->wake.notify_all();
    shared_->wake.wait_for(lock, kCloseWait, [this] { return shared_->stopped; });
}

void AdapterThread::open(std::optional<KeySource> chosen,
                         std::function<void(AdaptersOpened)> done) {
    Shared* const shared = shared_.get();
    shared_->post([shared, chosen = std::move(chosen), done = std::move(done)] {
        const KeyHandler handler = [shared](const KeyAction& action, Time time) {
            shared->deliver(action, time);
        };
        shared->report(done, shared->open(chosen, handler));
    });
}

void AdapterThread::close() {
    Shared* const shared = shared_.get();
    shared_->post([shared] { shared->closeInputs(); });
}

} // namespace tonewick::keying

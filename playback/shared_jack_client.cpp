/*
 * Keeps one live JACK client for the whole process and shares it by reference count. acquire()
 * hands out the client already open, or opens one, sets its callbacks and activates it. In each
 * cycle process() walks a fixed table of atomic slots, which attach() fills and detach() empties,
 * so the process thread never takes a lock. When the server goes, shutdown() starts a thread that
 * closes the client, and mutex_ keeps port calls apart from that close.
 */
#include "playback/shared_jack_client.h"

#include <cerrno>

namespace tonewick::playback {
namespace {

constexpr const char* kClientName = "Tonewick";

std::mutex& openMutex() {
    static std::mutex mutex;
    return mutex;
}

// Held weakly, so this record never keeps the client open: the last handle elsewhere still closes
// it.
std::weak_ptr<SharedJackClient>& openClient() {
    static std::weak_ptr<SharedJackClient> client;
    return client;
}

// Call with openMutex() held. A client whose server has gone counts as none, even while handles to
// it remain, so acquire() can open a fresh one.
std::shared_ptr<SharedJackClient> liveClient() {
    auto client = openClient().lock();
    return client && !client->serverGone() ? client : nullptr;
}

} // namespace

std::shared_ptr<SharedJackClient> SharedJackClient::acquire(jack_status_t& status) {
    const std::lock_guard lock(openMutex());
    status = {};
    if (auto client = liveClient()) {
        return client;
    }
    jack_client_t* client = jack_client_open(kClientName, JackNoStartServer, &status);
    if (client == nullptr) {
        return nullptr;
    }
    // Made before the callbacks are set, since they are given its address. It also owns the client
    // from here on, so a failed activation closes it on return.
    std::shared_ptr<SharedJackClient> shared(new SharedJackClient(client));
    jack_set_process_callback(client, &SharedJackClient::process, shared.get());
    jack_set_xrun_callback(client, &SharedJackClient::xrun, shared.get());
    jack_on_info_shutdown(client, &SharedJackClient::shutdown, shared.get());
    if (jack_activate(client) != 0) {
        status = static_cast<jack_status_t>(status | JackFailure);
        return nullptr;
    }
    openClient() = shared;
    return shared;
}

SharedJackClient::SharedJackClient(jack_client_t* client) : client_(client) {}

// Whoever starts closing first closes: this end, or the thread the server's going started.
SharedJackClient::~SharedJackClient() {
    if (!closing_.exchange(true)) {
        jack_client_close(client_);
        return;
    }
    // gone_ is set after closer_ has been stored, so only past this wait can closer_ be read and
    // joined.
    while (!gone_.load(std::memory_order_acquire)) {
        std::this_thread::yield();
    }
    if (closer_.joinable()) {
        closer_.join();
    }
}

std::string SharedJackClient::openClientName() {
    std::shared_ptr<SharedJackClient> client;
    {
        // Held only for the lookup. The handle copied out keeps the client alive afterwards, and
        // client->mutex_ is released before that handle is.
        const std::lock_guard lock(openMutex());
        client = liveClient();
    }
    if (!client) {
        return {};
    }
    const std::lock_guard lock(client->mutex_);
    return client->closed_ ? std::string{} : std::string(jack_get_client_name(client->client_));
}

bool SharedJackClient::isOwnPort(const std::string& portName) {
    const std::string client = openClientName();
    // The colon ends the client part: client "Tonewick" does not claim "Tonewick-01:midi_in".
    return !client.empty() && portName.starts_with(client + ':');
}

jack_nframes_t SharedJackClient::sampleRate() const {
    return jack_get_sample_rate(client_);
}

jack_nframes_t SharedJackClient::bufferSize() const {
    return jack_get_buffer_size(client_);
}

jack_port_t* SharedJackClient::registerPort(const char* shortName, unsigned long flags) {
    const std::lock_guard lock(mutex_);
    return closed_ || serverGone()
               ? nullptr
               : jack_port_register(client_, shortName, JACK_DEFAULT_MIDI_TYPE, flags, 0);
}

void SharedJackClient::unregisterPort(jack_port_t* port) {
    const std::lock_guard lock(mutex_);
    if (!closed_ && !serverGone() && port != nullptr) {
        jack_port_unregister(client_, port);
    }
}

int SharedJackClient::connect(const std::string& source, const std::string& destination) {
    const std::lock_guard lock(mutex_);
    if (closed_ || serverGone()) {
        return -1;
    }
    const int result = jack_connect(client_, source.c_str(), destination.c_str());
    // JACK reports EEXIST for ports already connected, which is the state asked for, so it counts
    // as success.
    return result == EEXIST ? 0 : result;
}

bool SharedJackClient::attach(JackCycleUser& user) {
    const std::lock_guard lock(mutex_);
    for (auto& slot : users_) {
        // Set anew for each slot, because a failed exchange overwrites it with the slot's user.
        JackCycleUser* empty = nullptr;
        if (slot.compare_exchange_strong(empty, &user)) {
            return true;
        }
    }
    return false;
}

// A cycle that read the user before it was taken out may still be calling it: wait for that
// cycle's end. A cycle begun after it cannot see the user.
void SharedJackClient::detach(JackCycleUser& user) {
    {
        const std::lock_guard lock(mutex_);
        for (auto& slot : users_) {
            JackCycleUser* attached = &user;
            slot.compare_exchange_strong(attached, nullptr);
        }
    }
    // The count is read before the flag. If it is 41 while a cycle runs, the wait ends at 42;
    // should the cycle end between the two reads, the count has already moved and the wait ends at
    // once.
    const std::uint64_t done = cyclesDone_.load();
    if (!inCycle_.load()) {
        return;
    }
    while (cyclesDone_.load() == done && !serverGone()) {
        std::this_thread::yield();
    }
}

// The server's process thread: no locks, no allocation, nothing printed.
int SharedJackClient::process(jack_nframes_t frames, void* self) {
    auto* shared = static_cast<SharedJackClient*>(self);
    shared->inCycle_.store(true);
    for (auto& slot : shared->users_) {
        if (JackCycleUser* user = slot.load()) {
            user->process(frames);
        }
    }
    shared->cyclesDone_.fetch_add(1);
    shared->inCycle_.store(false);
    return 0;
}

int SharedJackClient::xrun(void* self) {
    for (auto& slot : static_cast<SharedJackClient*>(self)->users_) {
        if (JackCycleUser* user = slot.load()) {
            user->cyclesLost();
        }
    }
    return 0;
}

// A client cannot be closed from its own callback, so a thread of its own closes it now.
void SharedJackClient::shutdown(jack_status_t, const char*, void* self) {
    auto* shared = static_cast<SharedJackClient*>(self);
    if (!shared->closing_.exchange(true)) {
        // Closing stops this very thread: not before the thread object is made and stored.
        shared->closer_ = std::thread([shared] {
            while (!shared->gone_.load(std::memory_order_acquire)) {
                std::this_thread::yield();
            }
            const std::lock_guard lock(shared->mutex_);
            jack_client_close(shared->client_);
            shared->closed_ = true;
        });
    }
    shared->gone_.store(true, std::memory_order_release);
}

} // namespace tonewick::playback

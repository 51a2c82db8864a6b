#include "playback/jack_probe.h"

#include <jack/jack.h>

namespace tonewick::playback {
namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

void ignoreJackMessage(const char*) {}

bool jackClientOpens(jack_status_t& status) {
    jack_client_t* probe = jack_client_open("Tonewick probe", JackNoStartServer, &status);
    if (probe != nullptr) {
        jack_client_close(probe);
    }
    return probe != nullptr;
}

} // namespace

QuietJackMessages::QuietJackMessages()
    : lock_(handlerMutex()), previousError_(jack_error_callback),
      previousInfo_(jack_info_callback) {
    jack_set_error_function(ignoreJackMessage);
    jack_set_info_function(ignoreJackMessage);
}

QuietJackMessages::~QuietJackMessages() {
    jack_set_error_function(previousError_);
    jack_set_info_function(previousInfo_);
}

// Only "no server to talk to" is final: a busy server may turn a client away for a moment.
bool jackServerRunning() {
    const QuietJackMessages quiet;
    bool running = false;
    for (int attempt = 0; attempt < 3 && !running; ++attempt) {
        jack_status_t status{};
        running = jackClientOpens(status);
        if ((status & JackServerFailed) != 0) {
            break;
        }
    }
    return running;
}

} // namespace tonewick::playback

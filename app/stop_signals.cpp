#include "app/stop_signals.h"

#include <array>
#include <csignal>

namespace tonewick::app {
namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caughtSignal = 0;
std::array<struct sigaction, kStopSignals.size()> previous{};

extern "C" void noteSignal(int signal) {
    caughtSignal = signal;
}

} // namespace

StopSignals::StopSignals() {
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], &action, &previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], &previous[i], nullptr);
    }
}

int StopSignals::caught() {
    return caughtSignal;
}

void StopSignals::endByCaughtSignal() {
    const int signal = caughtSignal;
    if (signal == 0) {
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace tonewick::app

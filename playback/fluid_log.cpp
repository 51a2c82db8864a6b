#include "playback/fluid_log.h"

#include <fluidsynth.h>

#include <mutex>

namespace tonewick::playback {
namespace {

// FluidSynth's log is process-wide; each thread sees only its own capture, so an output
// opened on one thread never collects what another thread's synthesizer logs.
thread_local FluidErrorCapture* currentCapture = nullptr;

void collectError(int /*level*/, const char* message, void* /*data*/) {
    if (currentCapture != nullptr) {
        currentCapture->add(message);
    }
}

void discard(int /*level*/, const char* /*message*/, void* /*data*/) {}

void routeFluidLog() {
    static std::once_flag routed;
    std::call_once(routed, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) {
            const bool isError = level == FLUID_PANIC || level == FLUID_ERR;
            fluid_set_log_function(level, isError ? collectError : discard, nullptr);
        }
    });
}

} // namespace

FluidErrorCapture::FluidErrorCapture() : outer_(currentCapture) {
    routeFluidLog();
    currentCapture = this;
}

FluidErrorCapture::~FluidErrorCapture() {
    currentCapture = outer_;
}

void FluidErrorCapture::add(const char* message) {
    if (message == nullptr || *message == '\0') {
        return;
    }
    if (!text_.empty()) {
        text_ += "; ";
    }
    text_ += message;
}

} // namespace tonewick::playback

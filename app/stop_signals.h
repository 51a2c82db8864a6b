#pragma once

namespace tonewick::app {

/// @brief While it lives, SIGINT, SIGTERM and SIGHUP only note that the program was asked to
/// stop, so that work under way (a command-line export) can end by itself and clean up: no
/// part file is left behind. Afterwards the program ends by that signal as it would have,
/// so whoever started it sees how it ended.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// @brief The signal that asked the program to stop; 0 while none has.
    static int caught();
    /// @brief Ends the program by the caught signal, with its default action; returns when
    /// none was caught.
    void endByCaughtSignal();
};

} // namespace tonewick::app

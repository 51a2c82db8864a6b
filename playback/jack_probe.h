#pragma once

#include <mutex>

namespace tonewick::playback {

/// @brief While one lives, the JACK library's error and info messages go nowhere; its
/// handlers are restored when it goes. Those handlers belong to the whole process, and the
/// output listing runs on the GUI thread and on the playback thread alike: the swap is
/// serialised, so that two overlapping swaps cannot leave the silent handler behind for
/// good. Hold one only briefly, and never two on the same thread.
class QuietJackMessages {
public:
    QuietJackMessages();
    ~QuietJackMessages();
    QuietJackMessages(const QuietJackMessages&) = delete;
    QuietJackMessages& operator=(const QuietJackMessages&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
    void (*previousError_)(const char*);
    void (*previousInfo_)(const char*);
};

/// @brief Whether a JACK server answers, asked without starting one and without the JACK
/// library printing its failed attempts (a machine without JACK is normal).
bool jackServerRunning();

} // namespace tonewick::playback

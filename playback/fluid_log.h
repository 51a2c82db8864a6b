#pragma once

#include <string>

namespace tonewick::playback {

/// @brief Keeps FluidSynth's log off the console and collects the errors it logs on this
/// thread while the capture lives, so that they can be told to the user once.
class FluidErrorCapture {
public:
    FluidErrorCapture();
    ~FluidErrorCapture();
    FluidErrorCapture(const FluidErrorCapture&) = delete;
    FluidErrorCapture& operator=(const FluidErrorCapture&) = delete;

    /// @brief The errors logged since the capture began, joined by "; "; empty when none.
    const std::string& text() const { return text_; }
    void add(const char* message);

private:
    FluidErrorCapture* outer_;
    std::string text_;
};

} // namespace tonewick::playback

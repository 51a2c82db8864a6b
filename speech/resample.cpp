#include "speech/resample.h"

#include <samplerate.h>

#include <cmath>

namespace tonewick::speech {

Clip resampled(const Clip& clip, double sampleRate, std::string* problem) {
    if (clip.sampleRate == sampleRate || clip.samples.empty()) {
        return {sampleRate, clip.samples};
    }
    const double ratio = sampleRate / clip.sampleRate;
    Clip result{sampleRate, {}};
    result.samples.resize(
        static_cast<std::size_t>(std::ceil(static_cast<double>(clip.samples.size()) * ratio)) + 1);
    SRC_DATA data{};
    data.data_in = clip.samples.data();
    data.input_frames = static_cast<long>(clip.samples.size());
    data.data_out = result.samples.data();
    data.output_frames = static_cast<long>(result.samples.size());
    data.src_ratio = ratio;
    // Speech has little above 5 kHz, and the fastest band-limited converter passes 80 % of
    // the clip's band (8.8 kHz of espeak-ng's 22,050 Hz) with 97 dB of signal to noise: an
    // hour of spelled callsigns holds some ten minutes of voice, which it converts in two
    // seconds of one core, the medium converter in four.
    if (const int error = src_simple(&data, SRC_SINC_FASTEST, 1); error != 0) {
        if (problem != nullptr) {
            *problem = src_strerror(error);
        }
        return {sampleRate, {}};
    }
    result.samples.resize(static_cast<std::size_t>(data.output_frames_gen));
    return result;
}

} // namespace tonewick::speech

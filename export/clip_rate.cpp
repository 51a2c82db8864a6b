#include "export/clip_rate.h"
#include "export/export_words.h"

#include "export/export_settings.h"

#include <samplerate.h>

#include <cmath>

namespace tonewick::exporter {
namespace {

double rateRatio(const ClipSegment& clip) {
    if (clip.sampleRate <= 0 ||
        src_is_valid_ratio(double(kExportSampleRate) / clip.sampleRate) == 0) {
        throw ExportError(
            ExportWords::tr("A sound clip at %1 Hz cannot be exported").arg(clip.sampleRate));
    }
    return double(kExportSampleRate) / clip.sampleRate;
}

} // namespace

std::int64_t clipFrameCount(const ClipSegment& clip) {
    if (!clip.samples) {
        return 0;
    }
    if (clip.sampleRate == kExportSampleRate) {
        return static_cast<std::int64_t>(clip.samples->size());
    }
    return std::llround(double(clip.samples->size()) * rateRatio(clip));
}

std::vector<float> clipAtExportRate(const ClipSegment& clip) {
    if (!clip.samples || clip.sampleRate == kExportSampleRate) {
        return clip.samples ? *clip.samples : std::vector<float>{};
    }
    std::vector<float> converted(static_cast<std::size_t>(clipFrameCount(clip)));
    SRC_DATA data{};
    data.data_in = clip.samples->data();
    data.input_frames = static_cast<long>(clip.samples->size());
    data.data_out = converted.data();
    data.output_frames = static_cast<long>(converted.size());
    data.src_ratio = rateRatio(clip);
    data.end_of_input = 1;
    if (const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, 1); error != 0) {
        throw ExportError(ExportWords::tr("A sound clip could not be converted to %1 Hz: %2")
                              .arg(kExportSampleRate)
                              .arg(QString::fromUtf8(src_strerror(error))));
    }
    // What the converter did not give (its last fraction of a frame) stays silent.
    return converted;
}

std::shared_ptr<const std::vector<float>> sharedClipAtExportRate(const ClipSegment& clip) {
    if (clip.samples && clip.sampleRate == kExportSampleRate) {
        return clip.samples;
    }
    return std::make_shared<const std::vector<float>>(clipAtExportRate(clip));
}

} // namespace tonewick::exporter

#include "export/audio_export.h"

#include "export/audio_writer.h"
#include "export/disk_room.h"
#include "export/temp_output.h"
#include "export/timeline_sound.h"

#include <vector>

namespace tonewick::exporter {
namespace {

constexpr std::size_t kBlockFrames = 4096;
constexpr std::int64_t kProgressBlocks = 16;

} // namespace

bool renderAudioFile(const QString& target, ExportFormat format, const ExportTimeline& timeline,
                     const ExportSettings& settings, const ExportProgress& progress) {
    TimelineSound sound(timeline, settings);
    if (const auto bytes = knownAudioFileSize(format, sound.frameCount())) {
        checkWavSize(target, *bytes);
        checkDiskRoom(target, *bytes);
    }
    TempOutput output(target);
    AudioWriter writer(output, format, settings.tags);
    std::vector<float> left(kBlockFrames);
    std::vector<float> right(kBlockFrames);
    const auto total = static_cast<double>(sound.frameCount());
    for (std::int64_t block = 0; sound.framesLeft() > 0; ++block) {
        if (block % kProgressBlocks == 0 &&
            !progress(double(sound.frameCount() - sound.framesLeft()) / total)) {
            return false;
        }
        const int frames = sound.render(left, right);
        writer.write(left.data(), right.data(), frames);
    }
    writer.close();
    checkAudioWritten(output.path(), target, format, sound.frameCount());
    output.commit();
    return true;
}

} // namespace tonewick::exporter

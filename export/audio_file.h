#pragma once

#include "export/export_format.h"
#include "export/export_settings.h"

#include <QString>

#include <cstdint>
#include <string_view>

using fluid_synth_t = struct _fluid_synth_t;
using fluid_settings_t = struct _fluid_hashtable_t;

namespace tonewick::playback {
class FluidErrorCapture;
}

namespace tonewick::exporter {

/// @brief Silence rendered after playback ends, for the last note's release.
inline constexpr int kAudioTailMs = 200;

/// @brief Frames of audio that exporting @p script at @p tickMs gives: every tick of
/// playback, then the tail rounded up to whole ticks.
std::int64_t audioFrameCount(std::string_view script, int tickMs);

/// @brief Renders @p script offline with the built-in synthesizer's voice into an audio file
/// of @p format (not Midi), written through FluidSynth's file renderer, 48 kHz stereo.
/// Every tick is rendered as one block, and each message is applied before its tick's
/// block, so it sounds from the tick's first sample (give or take the synthesizer's own
/// 64-sample block). The audio streams to the file. Returns false when @p progress cancels;
/// throws ExportError. Only a finished file appears under @p target.
bool renderAudioFile(const QString& target, ExportFormat format, std::string_view script,
                     const ExportSettings& settings, const ExportProgress& progress);

/// @brief The frames of one tick in exported audio.
int framesPerTick(int tickMs);

/// @brief Loads the soundfont the export renders with into @p synth; throws ExportError.
void loadSoundfont(fluid_synth_t* synth, fluid_settings_t* fluid, const ExportSettings& settings,
                   const playback::FluidErrorCapture& capture);

/// @brief Throws ExportError unless the audio file at @p path holds @p frames frames: closing
/// reports no error from where a compressed format writes its last data.
void checkAudioWritten(const QString& path, const QString& target, std::int64_t frames);

} // namespace tonewick::exporter

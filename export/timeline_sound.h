#pragma once

#include "band/sound_engine.h"
#include "export/export_settings.h"
#include "export/export_timeline.h"
#include "export/segment_stations.h"
#include "export/segment_voices.h"
#include "playback/synth_setup.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tonewick::exporter {

/// @brief A timeline's sound, rendered block after block as the built-in synthesizer renders
/// it live: the same FluidSynth set-up at the synthesizer level, each message applied to it
/// and to the sound engine the same way on its sample, the same mix. The stations are the
/// engine's own station voices, as live (the band's fading of the operator's tone leaves
/// them alone, their level follows the synthesizer level as the tone does); clips are added
/// after the mix at their own level.
class TimelineSound {
public:
    /// @brief Throws ExportError when the synthesizer or a clip cannot be made ready.
    TimelineSound(const ExportTimeline& timeline, const ExportSettings& settings);

    /// @brief Frames of the whole file.
    std::int64_t frameCount() const { return frames_; }
    std::int64_t framesLeft() const { return frames_ - written_; }
    /// @brief Renders the next frames into @p left and @p right (the same size), as many as
    /// fit and are left; returns how many.
    int render(std::span<float> left, std::span<float> right);

private:
    void addVoices(const ExportTimeline& timeline, const ExportSettings& settings,
                   std::uint64_t seed);
    void startSynth(const ExportSettings& settings);
    void addBandEdges(const std::vector<SampleSpan>& spans);
    void renderAhead(float* left, float* right, int frames);
    void applyDueMessages();
    std::int64_t nextMessageSample() const;

    std::optional<playback::ToneSynth> tone_;
    std::optional<band::SoundEngine> engine_;
    std::vector<ScriptVoice> scripts_;
    std::optional<SegmentStations> stations_;
    std::vector<ClipVoice> clips_;
    struct BandEdge {
        std::int64_t sample; ///< of the render
        bool starts;
    };
    std::vector<BandEdge> bandEdges_; ///< where the band starts and ends, in order
    std::size_t nextEdge_ = 0;
    std::int64_t lead_ = 0;     ///< how far the render runs ahead of the file
    std::int64_t rendered_ = 0; ///< the render's samples so far
    std::int64_t written_ = 0;  ///< the file's frames so far
    std::int64_t frames_ = 0;
};

} // namespace tonewick::exporter

#include "export/timeline_sound.h"
#include "export/export_words.h"

#include "callsigns/seeded_draw.h"
#include "export/clip_rate.h"
#include "playback/fluid_log.h"
#include "playback/sound_mix.h"

#include <algorithm>
#include <array>

namespace tonewick::exporter {
namespace {

constexpr std::int64_t kSynthBlock = 64;

QString withDetail(QString text, const std::string& detail) {
    if (!detail.empty()) {
        //: %1 is a sentence, %2 the synthesizer's own words for what went wrong
        text = ExportWords::tr("%1 (%2)").arg(text, QString::fromStdString(detail));
    }
    return text;
}

QString setUpFailureText(const playback::ToneSynthFailure& failure) {
    using Kind = playback::ToneSynthFailure::Kind;
    switch (failure.kind) {
    case Kind::NoSoundfont:
        //: fluid-soundfont-gm is the name of a Debian package
        return ExportWords::tr("No General MIDI soundfont was found to render the audio with; the "
                               "package fluid-soundfont-gm provides one");
    case Kind::SoundfontNotLoaded:
        return withDetail(ExportWords::tr("The soundfont %1 could not be loaded")
                              .arg(QString::fromStdString(failure.soundfont)),
                          failure.detail);
    default:
        return withDetail(ExportWords::tr("The synthesizer could not be started"), failure.detail);
    }
}

template <typename Segment> bool has(const ExportTimeline& timeline) {
    return std::any_of(timeline.segments.begin(), timeline.segments.end(), [](const auto& segment) {
        return std::holds_alternative<Segment>(segment);
    });
}

} // namespace

TimelineSound::TimelineSound(const ExportTimeline& timeline, const ExportSettings& settings)
    : frames_(timelineFrameCount(timeline)) {
    const std::uint64_t seed = settings.seed.value_or(callsigns::freshSeed());
    engine_.emplace(
        playback::soundEngineSetup(settings.sound, settings.levelDb, kExportSampleRate, seed));
    // Stations sound on the engine's own voices, so a timeline with stations keeps it.
    if (!engine_->isActive() && !has<StationSegment>(timeline)) {
        engine_.reset();
    } else if (timeline.bandSpans.empty()) {
        engine_->setRunActive(true);
    }
    // The click-free tone needs no soundfont: the synthesizer only plays a script's notes.
    if (has<ScriptSegment>(timeline) && !settings.sound.clickFreeTone) {
        startSynth(settings);
    }
    addVoices(timeline, settings, seed);
    if (engine_) {
        addBandEdges(timeline.bandSpans);
    }
}

// Each span starts and ends the band as a run does live, on its samples of the render.
void TimelineSound::addBandEdges(const std::vector<SampleSpan>& spans) {
    for (const SampleSpan& span : spans) {
        bandEdges_.push_back({span.begin + lead_, true});
        bandEdges_.push_back({span.end + lead_, false});
    }
    std::stable_sort(bandEdges_.begin(), bandEdges_.end(),
                     [](const BandEdge& a, const BandEdge& b) { return a.sample < b.sample; });
}

void TimelineSound::startSynth(const ExportSettings& settings) {
    playback::FluidErrorCapture capture;
    playback::ToneSynthFailure failure;
    tone_ =
        playback::setUpToneSynth(kExportSampleRate, settings.levelDb, settings.soundfonts, failure);
    if (!tone_) {
        throw ExportError(setUpFailureText(failure));
    }
    // A refusal (a preset the soundfont lacks) leaves the tone as the synthesizer has it, as
    // it would live.
    for (const std::uint32_t message : playback::instrumentMessages(settings.sound)) {
        (void)playback::applyToSound(tone_->synth.get(), nullptr, message);
    }
}

// The render runs ahead of the file by the longest edge latency of a click-free tone in it,
// so that each edge can begin that far before the sample it is centred on.
void TimelineSound::addVoices(const ExportTimeline& timeline, const ExportSettings& settings,
                              std::uint64_t seed) {
    const int toneLatency = engine_ ? engine_->toneLatencyFrames() : 0;
    lead_ = std::max(toneLatency, SegmentStations::latencyFrames(timeline));
    if (tone_) {
        // FluidSynth renders in blocks of 64 samples and starts a note on the next one: a lead
        // of whole blocks keeps its grid on the file's, as it is without a lead.
        lead_ = (lead_ + kSynthBlock - 1) / kSynthBlock * kSynthBlock;
    }
    if (engine_) {
        stations_.emplace(timeline, lead_, seed);
    }
    for (const TimelineSegment& segment : timeline.segments) {
        if (const auto* script = std::get_if<ScriptSegment>(&segment)) {
            scripts_.emplace_back(*script, settings.sound, lead_ - toneLatency);
        } else if (const auto* clip = std::get_if<ClipSegment>(&segment)) {
            clips_.emplace_back(sharedClipAtExportRate(*clip), clip->startSample + lead_);
        }
    }
}

int TimelineSound::render(std::span<float> left, std::span<float> right) {
    while (rendered_ < lead_) {
        // What precedes the file's first sample: rendered so that every edge is under way.
        const auto part = static_cast<int>(std::min<std::int64_t>(lead_ - rendered_, left.size()));
        renderAhead(left.data(), right.data(), part);
    }
    const auto frames = static_cast<int>(
        std::min<std::int64_t>(framesLeft(), static_cast<std::int64_t>(left.size())));
    renderAhead(left.data(), right.data(), frames);
    written_ += frames;
    return frames;
}

void TimelineSound::renderAhead(float* left, float* right, int frames) {
    std::fill(left, left + frames, 0.0F);
    std::fill(right, right + frames, 0.0F);
    std::array<float*, 2> out{left, right};
    fluid_synth_t* synth = tone_ ? tone_->synth.get() : nullptr;
    band::SoundEngine* engine = engine_ ? &*engine_ : nullptr;
    const std::int64_t from = rendered_;
    int done = 0;
    while (true) {
        applyDueMessages();
        if (done == frames) {
            break;
        }
        const auto part = static_cast<int>(
            std::min<std::int64_t>(frames - done, nextMessageSample() - rendered_));
        (void)playback::renderSound(synth, engine, {0, nullptr, 2, out.data()}, done, part);
        done += part;
        rendered_ += part;
    }
    for (const ClipVoice& clip : clips_) {
        clip.mix(left, right, from, frames);
    }
}

void TimelineSound::applyDueMessages() {
    fluid_synth_t* synth = tone_ ? tone_->synth.get() : nullptr;
    band::SoundEngine* engine = engine_ ? &*engine_ : nullptr;
    for (; nextEdge_ < bandEdges_.size() && bandEdges_[nextEdge_].sample <= rendered_;
         ++nextEdge_) {
        engine->setRunActive(bandEdges_[nextEdge_].starts);
    }
    if (stations_) {
        stations_->scheduleDue(*engine_, rendered_);
    }
    for (ScriptVoice& script : scripts_) {
        while (script.nextSample() <= rendered_) {
            const playback::TickMessages sent = script.step();
            for (std::size_t i = 0; i < sent.count; ++i) {
                (void)playback::applyToSound(synth, engine, sent.messages[i]);
            }
        }
    }
}

std::int64_t TimelineSound::nextMessageSample() const {
    std::int64_t next = nextEdge_ < bandEdges_.size() ? bandEdges_[nextEdge_].sample : kNever;
    if (stations_) {
        next = std::min(next, stations_->nextFrame());
    }
    for (const ScriptVoice& script : scripts_) {
        next = std::min(next, script.nextSample());
    }
    return next;
}

} // namespace tonewick::exporter

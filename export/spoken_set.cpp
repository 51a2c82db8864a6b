#include "export/spoken_set.h"

#include "band/keyed_sine.h"
#include "band/sound_engine.h"
#include "course/seeded_draw.h"
#include "export/export_settings.h"
#include "export/segment_voices.h"
#include "morse/tone_units.h"

#include <algorithm>

namespace tonewick::exporter {
namespace {

// The band comes up this long before an item's first element, as a receiver is on before a
// station starts, and the file's first item begins as long after its start. It keeps as far
// from a voice on either side, well beyond its own fade in and out.
constexpr int kBandLeadMs = 100;
// Above every pitch the Morse takes, so the tone never sounds like an element of it.
constexpr double kCourtesyPitchHz = 1300.0;
constexpr int kCourtesyMs = 120;
constexpr double kCourtesyAmplitude = band::kToneAmplitude / 2.0;

std::int64_t msFrames(int ms) {
    return tickSample(ms, 1.0);
}

std::shared_ptr<const std::vector<float>> courtesyTone() {
    band::KeyedSine sine(kExportSampleRate, kCourtesyPitchHz, settings::limits::riseMs.initial,
                         kCourtesyAmplitude);
    const auto held = msFrames(kCourtesyMs);
    const auto fall = static_cast<std::int64_t>(2.0 * sine.latencyFrames()) + 1;
    auto samples = std::make_shared<std::vector<float>>();
    sine.keyDown();
    for (std::int64_t i = 0; i < held + fall; ++i) {
        if (i == held) {
            sine.keyUp();
        }
        samples->push_back(sine.next());
    }
    return samples;
}

// Lays one item after another, keeping the place each part starts on.
class Layout {
public:
    explicit Layout(const SpokenSetShape& shape) : shape_(shape), at_(msFrames(kBandLeadMs)) {
        if (shape.courtesyTone) {
            courtesy_ = courtesyTone();
        }
    }

    void add(const SpokenItem& item, std::size_t index) {
        if (index > 0) {
            gap();
        }
        SpokenItemPlaces places;
        const int pitch = shape_.pitchHz.value_or(drawnPitchHz(shape_.seed, index));
        morse(item.morse, pitch, places);
        for (int i = 0; i < shape_.voiceRepeats; ++i) {
            at_ += msFrames(shape_.pauseMs);
            voice(item.voice, places);
        }
        for (int i = 1; i < shape_.morseRepeats; ++i) {
            at_ += msFrames(shape_.pauseMs);
            morse(item.morse, pitch, places);
        }
        result_.items.push_back(std::move(places));
    }

    SpokenSetLayout take() { return std::move(result_); }

private:
    void morse(const std::string& text, int pitch, SpokenItemPlaces& places) {
        StationSegment station;
        station.startSample = at_;
        station.text = text;
        station.wpm = shape_.wpm;
        station.effectiveWpm = shape_.effectiveWpm;
        station.pitchHz = pitch;
        station.riseMs = shape_.riseMs;
        station.fading = shape_.fading;
        result_.timeline.segments.emplace_back(station);
        result_.timeline.bandSpans.push_back(
            {std::max(at_ - msFrames(kBandLeadMs), quietUntil_), at_ + stationFrameCount(station)});
        places.morse.push_back(station);
        at_ += morseSoundFrames(station);
    }

    void voice(const std::shared_ptr<const std::vector<float>>& samples, SpokenItemPlaces& places) {
        const auto frames = static_cast<std::int64_t>(samples ? samples->size() : 0);
        auto& spans = result_.timeline.bandSpans;
        if (!spans.empty()) {
            spans.back().end = std::min(spans.back().end, at_ - msFrames(kBandLeadMs));
        }
        result_.timeline.segments.emplace_back(ClipSegment{at_, samples, kExportSampleRate});
        places.voice.push_back({at_, at_ + frames});
        at_ += frames;
        quietUntil_ = at_ + msFrames(kBandLeadMs);
    }

    // After the last element's tail, so that the next item's band never joins this one's.
    void gap() {
        at_ += msFrames(shape_.gapMs);
        if (courtesy_) {
            result_.timeline.segments.emplace_back(ClipSegment{at_, courtesy_, kExportSampleRate});
            at_ += static_cast<std::int64_t>(courtesy_->size()) + msFrames(shape_.gapMs);
        }
    }

    const SpokenSetShape& shape_;
    std::shared_ptr<const std::vector<float>> courtesy_;
    std::int64_t at_;
    std::int64_t quietUntil_ = 0; ///< where the band may come up again after a voice
    SpokenSetLayout result_;
};

} // namespace

int drawnPitchHz(std::uint64_t seed, std::size_t index) {
    constexpr auto kRange = settings::limits::spokenRandomPitchHz;
    // One stream per item, so an item's pitch does not depend on how many came before.
    std::mt19937_64 engine(seed ^ (0x9E3779B97F4A7C15ULL * (index + 1)));
    return kRange.low +
           static_cast<int>(course::uniformIndex(engine, kRange.high - kRange.low + 1));
}

std::int64_t morseSoundFrames(const StationSegment& station) {
    const std::string script = stationScript(station);
    const std::size_t lastTone = script.find_last_of(morse::kToneTick);
    const auto ticks = lastTone == std::string::npos ? 0 : std::int64_t(lastTone) + 1;
    return tickSample(ticks, stationTickMs(station.wpm));
}

SpokenSetLayout spokenSetLayout(const std::vector<SpokenItem>& items, const SpokenSetShape& shape) {
    Layout layout(shape);
    for (std::size_t i = 0; i < items.size(); ++i) {
        layout.add(items[i], i);
    }
    return layout.take();
}

} // namespace tonewick::exporter

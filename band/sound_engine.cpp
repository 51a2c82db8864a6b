#include "band/sound_engine.h"

#include "limits/limits.h"

#include <algorithm>
#include <cmath>

namespace tonewick::band {
namespace {

// The band comes in and goes out over this time, so Play and Stop don't click; break-in
// moves the receiver's level as quickly.
constexpr double kRunRampSeconds = 0.01;
constexpr double kReceiverRampSeconds = 0.005;
// After the key goes up the receiver stays down this long: it comes back between the
// operator's words, and between elements at easy speeds.
constexpr double kBreakInHoldSeconds = 0.02;
constexpr double kDuckedGain = 0.1; // -20 dB

constexpr int kFirstStartVelocity = settings::limits::velocity.initial;
constexpr double kLoudestPeak = 0.95;

} // namespace

double toneAmplitudeFor(int velocity) {
    // The product is taken in double, so nothing is lost to integer division: velocity 64 gives
    // 0.5, 121 about 0.945, and from 122 on the cap of 0.95 holds.
    return std::min(kLoudestPeak, kToneAmplitude * velocity / kFirstStartVelocity);
}

SoundEngine::SoundEngine(const EngineSetup& setup)
    : setup_(setup),
      sine_(setup.sampleRate, setup.tone.pitchHz, setup.tone.riseMs, setup.toneAmplitude),
      clickFree_(setup.clickFreeTone), pool_(setup.sampleRate),
      runStep_(1.0 / (kRunRampSeconds * setup.sampleRate)),
      receiverStep_(1.0 / (kReceiverRampSeconds * setup.sampleRate)) {
    pool_.setGain(setup.stationGain);
    if (setup.band.any()) {
        ownBand_ = std::make_unique<BandSound>(setup.sampleRate, setup.tone.pitchHz, setup.band,
                                               setup.toneAmplitude, setup.seed);
        useBand(ownBand_.get());
    }
}

void SoundEngine::keyDown() {
    if (clickFree_) {
        sine_.keyDown();
    }
}

void SoundEngine::keyUp() {
    sine_.keyUp();
}

void SoundEngine::setRunActive(bool active) {
    runTarget_ = active ? 1.0 : 0.0;
}

void SoundEngine::setOperatorKey(bool down) {
    operatorDown_ = down;
    if (!down) {
        holdLeft_ = std::llround(kBreakInHoldSeconds * setup_.sampleRate);
    }
}

int SoundEngine::toneLatencyFrames() const {
    return clickFree_ ? static_cast<int>(std::lround(sine_.latencyFrames())) : 0;
}

bool SoundEngine::schedule(const Command& command) {
    return schedule_.take(command, reports_);
}

void SoundEngine::applyDue() {
    while (!schedule_.empty() && schedule_.front().frame <= position_) {
        const Command command = schedule_.front();
        schedule_.popFront();
        apply(command);
    }
}

void SoundEngine::apply(const Command& command) {
    using Kind = Command::Kind;
    switch (command.kind) {
    case Kind::TonePitch:
        sine_.setPitch(command.value);
        break;
    case Kind::ToneAmplitude:
        sine_.setAmplitude(command.value);
        if (band_ != nullptr) {
            band_->setToneAmplitude(command.value);
        }
        break;
    case Kind::ToneRise:
        sine_.setRise(command.value);
        break;
    case Kind::ClickFree:
        clickFree_ = command.value != 0.0;
        sine_.keyUp();
        break;
    case Kind::StationGain:
        pool_.setGain(command.value);
        break;
    case Kind::BreakIn:
        breakIn_ = static_cast<BreakIn>(static_cast<int>(command.value));
        break;
    case Kind::Band:
        useBand(command.band);
        break;
    default:
        pool_.apply(command, position_, reports_);
        break;
    }
}

// The band's own station keys a text of the old band's: it ends before that band goes.
void SoundEngine::useBand(BandSound* band) {
    (void)pool_.bandVoice().stop(bandFrame_);
    if (band_ != nullptr && band_ != ownBand_.get()) {
        (void)reports_.push({StationReport::Kind::BandReleased, 0, false, position_, band_});
    }
    band_ = band;
    if (band_ != nullptr && band_->stations() != nullptr) {
        band_->stations()->begin(bandFrame_);
    }
}

bool SoundEngine::idle() const {
    return schedule_.empty() && (!clickFree_ || sine_.isSilent()) && pool_.isSilent() &&
           !bandRuns();
}

void SoundEngine::process(float* left, float* right, int frames) {
    int done = 0;
    while (done < frames) {
        applyDue();
        int part = std::min(frames - done, kChunk);
        if (!schedule_.empty()) {
            part =
                static_cast<int>(std::min<std::int64_t>(part, schedule_.front().frame - position_));
        }
        renderChunk(left + done, right + done, part);
        done += part;
        position_ += part;
    }
}

// Outside a run (and once its ramp is done) the band is not computed at all, and with
// nothing sounding nothing at all: a sidetone between runs costs nothing more than the tone.
// The tone's phase runs on through its silences, so each element starts in phase with the
// last, as a real oscillator keyed on and off does.
void SoundEngine::renderChunk(float* left, float* right, int frames) {
    const bool tone = clickFree_ && !sine_.isSilent();
    const bool stations = !pool_.isSilent();
    const bool band = bandRuns();
    renderReceiverGain(frames);
    if (!tone) {
        sine_.rest(frames);
    }
    if (!tone && !stations && !band) {
        return;
    }
    const auto count = static_cast<std::size_t>(frames);
    std::fill_n(tone_.begin(), count, 0.0F);
    if (tone) {
        sine_.addTo(tone_.data(), frames);
    }
    std::fill_n(stations_.begin(), count, 0.0F);
    if (stations) {
        pool_.render(stations_.data(), position_, frames, reports_);
    }
    std::fill_n(fade_.begin(), count, 1.0F);
    std::fill_n(bandNoise_.begin(), count, 0.0F);
    if (band) {
        renderBand(frames);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const float received = receiver_[i] * (bandNoise_[i] + stations_[i]);
        left[i] = (left[i] + tone_[i]) * fade_[i] + received;
        right[i] = (right[i] + tone_[i]) * fade_[i] + received;
    }
}

void SoundEngine::renderBand(int frames) {
    for (int i = 0; i < frames; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (runLevel_ != runTarget_) {
            runLevel_ = runLevel_ < runTarget_ ? std::min(runTarget_, runLevel_ + runStep_)
                                               : std::max(runTarget_, runLevel_ - runStep_);
        }
        run_[at] = static_cast<float>(runLevel_);
        if (runLevel_ > 0.0) {
            fade_[at] = static_cast<float>(1.0 + runLevel_ * (band_->fading() - 1.0));
            bandNoise_[at] = run_[at] * band_->noise();
        }
    }
    if (OtherStations* others = band_->stations()) {
        StationVoice& voice = pool_.bandVoice();
        others->prepare(voice, bandFrame_ + frames, band_->stationsGain());
        if (!voice.isSilent()) {
            std::fill_n(bandStations_.begin(), frames, 0.0F);
            StationVoice::Ending ending;
            if (voice.render(bandStations_.data(), bandFrame_, frames, ending)) {
                others->ended(ending.frame);
            }
            for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
                bandNoise_[i] += run_[i] * bandStations_[i];
            }
        }
    }
    bandFrame_ += frames;
}

// Break-in: while the operator's key is down, and a moment after, the receiver is muted or
// ducked; the level moves over a few milliseconds, so it never clicks.
void SoundEngine::renderReceiverGain(int frames) {
    if (breakIn_ == BreakIn::Off && receiverGain_ == 1.0) {
        holdLeft_ = std::max<std::int64_t>(0, holdLeft_ - frames);
        std::fill_n(receiver_.begin(), frames, 1.0F);
        return;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i) {
        const bool keyed = breakIn_ != BreakIn::Off && (operatorDown_ || holdLeft_ > 0);
        if (!operatorDown_ && holdLeft_ > 0) {
            --holdLeft_;
        }
        const double target = !keyed ? 1.0 : breakIn_ == BreakIn::Mute ? 0.0 : kDuckedGain;
        if (receiverGain_ != target) {
            receiverGain_ = receiverGain_ < target
                                ? std::min(target, receiverGain_ + receiverStep_)
                                : std::max(target, receiverGain_ - receiverStep_);
        }
        receiver_[i] = static_cast<float>(receiverGain_);
    }
}

} // namespace tonewick::band

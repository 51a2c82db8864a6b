#include "band/station_voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tonewick::band {
namespace {

// A new level is reached over this time, so it never clicks.
constexpr double kLevelRampSeconds = 0.005;
constexpr int kSpanFrames = 256;

} // namespace

StationVoice::StationVoice(double sampleRate, double phase)
    : sampleRate_(sampleRate), phase_(phase), sine_(sampleRate, 600.0, 5.0, 1.0, phase) {}

// The sine stays: the last edge of a station that was here sounds out, so nothing clicks.
void StationVoice::add(const StationSetup& setup, double gain) {
    sine_.keyUp();
    sine_.setPitch(setup.pitchHz);
    sine_.setRise(setup.riseMs);
    if (setup.fading != Fading::Off) {
        fading_.emplace(sampleRate_, RayleighFading::fadeHz(setup.fading, setup.fadeHz), setup.seed,
                        kFadingStream);
    } else {
        fading_.reset();
    }
    keying_.clear();
    framesPerTick_ = StationKeying::framesPerTick(sampleRate_, setup.wpm);
    levelDb_ = setup.levelDb;
    if (sine_.isSilent()) {
        gain_ = gain;
        amplitude_ = targetAmplitude();
        rampLeft_ = 0;
    } else {
        setGain(gain);
    }
    inUse_ = true;
}

const StationText* StationVoice::send(const StationText* text, std::int64_t frame) {
    const StationText* cut = stop(frame);
    sine_.restartPhase(phase_);
    keying_.start(text, frame, framesPerTick_);
    return cut;
}

const StationText* StationVoice::stop(std::int64_t frame) {
    sine_.keyUp();
    return keying_.cut(frame);
}

void StationVoice::setSpeed(double wpm, std::int64_t frame) {
    framesPerTick_ = StationKeying::framesPerTick(sampleRate_, wpm);
    keying_.setFramesPerTick(framesPerTick_, frame);
}

double StationVoice::targetAmplitude() const {
    return kToneAmplitude * gain_ * std::pow(10.0, levelDb_ / 20.0);
}

void StationVoice::setLevel(double levelDb) {
    levelDb_ = levelDb;
    setGain(gain_);
}

void StationVoice::setGain(double gain) {
    gain_ = gain;
    rampLeft_ = std::max(1, static_cast<int>(kLevelRampSeconds * sampleRate_));
    rampStep_ = (targetAmplitude() - amplitude_) / rampLeft_;
}

bool StationVoice::render(float* out, std::int64_t from, int frames, Ending& ending) {
    bool ended = false;
    const std::int64_t end = from + frames;
    std::int64_t at = from;
    while (true) {
        while (keying_.nextChange() <= at) {
            applyChange(keying_.nextChange(), ending, ended);
        }
        if (at >= end) {
            return ended;
        }
        const std::int64_t next = std::min(end, keying_.nextChange());
        renderSpan(out + (at - from), static_cast<int>(next - at));
        at = next;
    }
}

void StationVoice::applyChange(std::int64_t frame, Ending& ending, bool& ended) {
    const StationText* text = keying_.text();
    switch (keying_.takeChange()) {
    case StationKeying::Change::Down:
        sine_.keyDown();
        break;
    case StationKeying::Change::Up:
        sine_.keyUp();
        break;
    case StationKeying::Change::End:
        sine_.keyUp();
        ending = {text, frame};
        ended = true;
        break;
    }
}

void StationVoice::renderSpan(float* out, int frames) {
    if (sine_.isSilent() && rampLeft_ == 0) {
        if (fading_) {
            fading_->skip(frames);
        }
        sine_.rest(frames);
        return;
    }
    if (!fading_ && rampLeft_ == 0) {
        sine_.addTo(out, frames, static_cast<float>(amplitude_));
        return;
    }
    std::array<float, kSpanFrames> gains{};
    for (int done = 0; done < frames;) {
        const int part = std::min(kSpanFrames, frames - done);
        if (fading_) {
            fading_->fill(gains.data(), part);
        } else {
            std::fill_n(gains.begin(), part, 1.0F);
        }
        for (int i = 0; i < part; ++i) {
            if (rampLeft_ > 0) {
                amplitude_ += rampStep_;
                --rampLeft_;
            }
            gains[static_cast<std::size_t>(i)] *= static_cast<float>(amplitude_);
        }
        sine_.addTo(out + done, part, gains.data());
        done += part;
    }
}

} // namespace tonewick::band

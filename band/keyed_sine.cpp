#include "band/keyed_sine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonewick::band {
namespace {

struct ConstantGain {
    float gain;
    float operator[](int) const { return gain; }
};

} // namespace

// 0.5 (1 - cos(pi u)) passes 10 % at u = acos(0.8) / pi and 90 % at 1 minus that.
double riseShareOfEdge() {
    return 1.0 - 2.0 * std::acos(0.8) / std::numbers::pi;
}

KeyedSine::KeyedSine(double sampleRate, double pitchHz, double riseMs, double amplitude,
                     double phase)
    : sampleRate_(sampleRate), edgeFrames_(0.0), amplitude_(amplitude), cos_(std::cos(phase)),
      sin_(std::sin(phase)) {
    setPitch(pitchHz);
    setRise(riseMs);
}

void KeyedSine::setPitch(double pitchHz) {
    catchUpPhase();
    const double step = 2.0 * std::numbers::pi * pitchHz / sampleRate_;
    stepCos_ = std::cos(step);
    stepSin_ = std::sin(step);
}

void KeyedSine::setRise(double riseMs) {
    edgeFrames_ = riseMs / 1000.0 * sampleRate_ / riseShareOfEdge();
}

void KeyedSine::keyDown() {
    if (!down_) {
        down_ = true;
        addEdge(1.0);
    }
}

void KeyedSine::keyUp() {
    if (down_) {
        down_ = false;
        addEdge(-1.0);
    }
}

// Sample k of an edge sits at k + 0.5 along it, so that both edges of an element are the
// same curve mirrored and its length at half amplitude is exactly the key-down time. Edges
// far apart never overlap; at the fastest keying and longest edges a handful do. A full
// list (beyond any real keying) folds its oldest edge in early rather than lose it.
void KeyedSine::addEdge(double sign) {
    catchUpPhase();
    const double frames = edgeFrames_;
    const auto left = static_cast<std::int64_t>(std::ceil(frames - 0.5));
    if (left <= 0) {
        settled_ += sign;
        return;
    }
    if (edgeCount_ == edges_.size()) {
        settled_ += edges_[0].sign;
        std::move(edges_.begin() + 1, edges_.end(), edges_.begin());
        --edgeCount_;
    }
    const double step = std::numbers::pi / frames;
    edges_[edgeCount_++] = {
        sample_,        sign,          frames, left, std::cos(step / 2), std::sin(step / 2),
        std::cos(step), std::sin(step)};
}

double KeyedSine::edgeAt(const Edge& edge, std::int64_t frames) const {
    const double x = (static_cast<double>(frames) + 0.5) / edge.frames;
    if (x >= 1.0) {
        return 1.0;
    }
    return 0.5 * (1.0 - std::cos(std::numbers::pi * x));
}

double KeyedSine::level() const {
    double level = settled_;
    for (std::size_t i = 0; i < edgeCount_; ++i) {
        level += edges_[i].sign * edgeAt(edges_[i], sample_ - edges_[i].start);
    }
    return std::clamp(level, 0.0, 1.0);
}

void KeyedSine::retireFinishedEdges() {
    for (std::size_t i = 0; i < edgeCount_;) {
        if (edges_[i].left > 0) {
            ++i;
            continue;
        }
        settled_ += edges_[i].sign;
        std::move(edges_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  edges_.begin() + static_cast<std::ptrdiff_t>(edgeCount_),
                  edges_.begin() + static_cast<std::ptrdiff_t>(i));
        --edgeCount_;
    }
}

// Silence costs nothing, but the sine's phase runs on through it as a real oscillator's
// does: the turns it skipped are made at once when it sounds again.
void KeyedSine::catchUpPhase() {
    if (silentFrames_ == 0) {
        return;
    }
    const double angle =
        std::remainder(std::atan2(stepSin_, stepCos_) * static_cast<double>(silentFrames_),
                       2.0 * std::numbers::pi);
    const double turnCos = std::cos(angle);
    const double turnSin = std::sin(angle);
    const double turned = cos_ * turnCos - sin_ * turnSin;
    sin_ = sin_ * turnCos + cos_ * turnSin;
    cos_ = turned;
    silentFrames_ = 0;
}

void KeyedSine::turnTone() {
    const double turned = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = turned;
}

float KeyedSine::next() {
    float out = 0.0F;
    addTo(&out, 1);
    return out;
}

void KeyedSine::addTo(float* out, int frames, float gain) {
    render(out, frames, ConstantGain{gain});
}

void KeyedSine::addTo(float* out, int frames, const float* gains) {
    render(out, frames, gains);
}

void KeyedSine::rest(int frames) {
    if (isSilent()) {
        sample_ += frames;
        silentFrames_ += frames;
    }
}

void KeyedSine::restartPhase(double phase) {
    if (isSilent()) {
        cos_ = std::cos(phase);
        sin_ = std::sin(phase);
        silentFrames_ = 0;
    }
}

// The phasor is set back to unit length once a block: its rounding grows by far less than
// a part in a billion over one.
template <typename Gain> void KeyedSine::render(float* out, int frames, Gain gain) {
    const double length = std::hypot(cos_, sin_);
    cos_ /= length;
    sin_ /= length;
    const int edged = renderEdges(out, frames, gain);
    if (edged < frames) {
        renderSteady(out + edged, frames - edged,
                     [&gain, edged](int i) { return gain[i + edged]; });
    }
}

// Sample by sample while an edge is under way; returns the samples rendered so.
template <typename Gain> int KeyedSine::renderEdges(float* out, int frames, Gain gain) {
    for (int i = 0; i < frames; ++i) {
        retireFinishedEdges();
        if (edgeCount_ == 0) {
            return i;
        }
        double level = settled_;
        for (std::size_t e = 0; e < edgeCount_; ++e) {
            Edge& edge = edges_[e];
            level += edge.sign * 0.5 * (1.0 - edge.cos);
            const double turned = edge.cos * edge.stepCos - edge.sin * edge.stepSin;
            edge.sin = edge.sin * edge.stepCos + edge.cos * edge.stepSin;
            edge.cos = turned;
            --edge.left;
        }
        level = std::clamp(level, 0.0, 1.0);
        out[i] += static_cast<float>(amplitude_ * level * sin_) * gain[i];
        turnTone();
        ++sample_;
    }
    return frames;
}

// With no edge under way the level is 0 or 1: silence costs nothing, a steady tone a turn
// of the phasor per sample.
template <typename Gain> void KeyedSine::renderSteady(float* out, int frames, Gain gain) {
    sample_ += frames;
    if (settled_ <= 0.0) {
        silentFrames_ += frames;
        return;
    }
    const double amplitude = amplitude_ * std::min(settled_, 1.0);
    for (int i = 0; i < frames; ++i) {
        out[i] += static_cast<float>(amplitude * sin_) * gain(i);
        turnTone();
    }
}

} // namespace tonewick::band

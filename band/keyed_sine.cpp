#include "band/keyed_sine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonewick::band {

// 0.5 (1 - cos(pi u)) passes 10 % at u = acos(0.8) / pi and 90 % at 1 minus that.
double riseShareOfEdge() {
    return 1.0 - 2.0 * std::acos(0.8) / std::numbers::pi;
}

KeyedSine::KeyedSine(double sampleRate, double pitchHz, double riseMs, double amplitude)
    : edgeFrames_(riseMs / 1000.0 * sampleRate / riseShareOfEdge()),
      phaseStep_(2.0 * std::numbers::pi * pitchHz / sampleRate), amplitude_(amplitude) {}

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

// Edges far apart never overlap; at the fastest keying and longest edges a handful do. A
// full list (beyond any real keying) folds its oldest edge in early rather than lose it.
void KeyedSine::addEdge(double sign) {
    if (edgeCount_ == edges_.size()) {
        settled_ += edges_[0].sign;
        std::move(edges_.begin() + 1, edges_.end(), edges_.begin());
        --edgeCount_;
    }
    edges_[edgeCount_++] = {sample_, sign};
}

// Sample k of an edge sits at k + 0.5 along it, so that both edges of an element are the
// same curve mirrored and its length at half amplitude is exactly the key-down time.
double KeyedSine::edgeAt(std::int64_t frames) const {
    const double x = (static_cast<double>(frames) + 0.5) / edgeFrames_;
    if (x >= 1.0) {
        return 1.0;
    }
    return 0.5 * (1.0 - std::cos(std::numbers::pi * x));
}

double KeyedSine::level() const {
    double level = settled_;
    for (std::size_t i = 0; i < edgeCount_; ++i) {
        level += edges_[i].sign * edgeAt(sample_ - edges_[i].start);
    }
    return std::clamp(level, 0.0, 1.0);
}

float KeyedSine::next() {
    while (edgeCount_ > 0 && edgeAt(sample_ - edges_[0].start) >= 1.0) {
        settled_ += edges_[0].sign;
        std::move(edges_.begin() + 1, edges_.begin() + static_cast<std::ptrdiff_t>(edgeCount_),
                  edges_.begin());
        --edgeCount_;
    }
    const double envelope = level();
    float out = 0.0F;
    if (envelope > 0.0) {
        out = static_cast<float>(amplitude_ * envelope * std::sin(phase_));
    }
    phase_ += phaseStep_;
    if (phase_ >= 2.0 * std::numbers::pi) {
        phase_ -= 2.0 * std::numbers::pi;
    }
    ++sample_;
    return out;
}

} // namespace tonewick::band

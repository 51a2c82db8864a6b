#pragma once

#include <array>
#include <cstdint>

namespace tonewick::band {

/// @brief The share of a raised-cosine edge's length that its 10 % to 90 % rise takes.
double riseShareOfEdge();

/// @brief A sine keyed with raised-cosine edges. Each edge begins on the sample of its key
/// change and passes half amplitude latencyFrames() later, so the key-down time is kept
/// exactly at half amplitude, however the edges of short elements overlap.
class KeyedSine {
public:
    KeyedSine(double sampleRate, double pitchHz, double riseMs, double amplitude);

    /// @brief Key down or up from the next sample on; a repeated state changes nothing.
    void keyDown();
    void keyUp();
    bool isKeyDown() const { return down_; }
    /// @brief From a key change to the edge's half amplitude.
    double latencyFrames() const { return edgeFrames_ / 2.0; }
    /// @brief The next sample.
    float next();
    /// @brief The envelope of the next sample, 0 to 1 (tests).
    double level() const;

private:
    struct Edge {
        std::int64_t start = 0;
        double sign = 0.0;
    };
    void addEdge(double sign);
    double edgeAt(std::int64_t frames) const;

    double edgeFrames_;
    double phaseStep_;
    double amplitude_;
    double phase_ = 0.0;
    std::int64_t sample_ = 0;
    bool down_ = false;
    double settled_ = 0.0; ///< the level the finished edges left
    std::array<Edge, 32> edges_{};
    std::size_t edgeCount_ = 0;
};

} // namespace tonewick::band

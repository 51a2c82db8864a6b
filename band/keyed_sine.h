#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tonewick::band {

/// @brief The share of a raised-cosine edge's length that its 10 % to 90 % rise takes.
double riseShareOfEdge();

/// @brief A sine keyed with raised-cosine edges. Each edge begins on the sample of its key
/// change and passes half amplitude latencyFrames() later, so the key-down time is kept
/// exactly at half amplitude, however the edges of short elements overlap.
///
/// The sine and every edge turn as phasors, so a sample costs a few multiplications and no
/// call of sin or cos; nothing is computed while it is silent. Pitch, amplitude and rise
/// time change from the next sample on without a break in the phase. Nothing allocates.
class KeyedSine {
public:
    /// @brief @p phase: the sine's phase on its first sample, in radians.
    KeyedSine(double sampleRate, double pitchHz, double riseMs, double amplitude,
              double phase = 0.0);

    /// @brief Key down or up from the next sample on; a repeated state changes nothing.
    void keyDown();
    void keyUp();
    bool isKeyDown() const { return down_; }
    /// @brief From a key change to the edge's half amplitude.
    double latencyFrames() const { return edgeFrames_ / 2.0; }
    /// @brief From the next sample on, the phase running on.
    void setPitch(double pitchHz);
    void setAmplitude(double amplitude) { amplitude_ = amplitude; }
    /// @brief For the edges that begin from now on; those under way keep their length.
    void setRise(double riseMs);
    /// @brief The next sample.
    float next();
    /// @brief Adds the next @p frames samples, each times @p gain, to @p out.
    void addTo(float* out, int frames, float gain = 1.0F);
    /// @brief As above, sample i times @p gains[i].
    void addTo(float* out, int frames, const float* gains);
    /// @brief @p frames pass without being rendered: while silent, the phase runs on through
    /// them at no cost; otherwise (an edge under way) nothing happens.
    void rest(int frames);
    /// @brief While silent, the phase starts again at @p phase (radians) on the next sample;
    /// a tone still sounding keeps its own, which would click.
    void restartPhase(double phase);
    /// @brief Key up, no edge under way and nothing left sounding.
    bool isSilent() const { return !down_ && edgeCount_ == 0 && settled_ <= 0.0; }
    /// @brief The envelope of the next sample, 0 to 1 (tests).
    double level() const;

private:
    struct Edge {
        std::int64_t start = 0;
        double sign = 0.0;
        double frames = 0.0;   ///< its length
        std::int64_t left = 0; ///< samples before it reaches its end
        double cos = 1.0;      ///< cos(pi (k + 0.5) / frames) at its next sample k
        double sin = 0.0;
        double stepCos = 1.0;
        double stepSin = 0.0;
    };
    template <typename Gain> void render(float* out, int frames, Gain gain);
    template <typename Gain> int renderEdges(float* out, int frames, Gain gain);
    template <typename Gain> void renderSteady(float* out, int frames, Gain gain);
    void addEdge(double sign);
    void retireFinishedEdges();
    double edgeAt(const Edge& edge, std::int64_t frames) const;
    void turnTone();
    void catchUpPhase();

    double sampleRate_;
    double edgeFrames_;
    double amplitude_;
    double cos_ = 1.0; ///< the sine's phasor: sin is the output's phase
    double sin_ = 0.0;
    double stepCos_ = 1.0;
    double stepSin_ = 0.0;
    std::int64_t sample_ = 0;
    bool down_ = false;
    double settled_ = 0.0; ///< the level the finished edges left
    std::array<Edge, 32> edges_{};
    std::size_t edgeCount_ = 0;
    std::int64_t silentFrames_ = 0; ///< samples of silence the phase has not turned through
};

} // namespace tonewick::band

#include "tone_analysis.h"

#include "band/sound_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace tonewick::band;
using tonewick::analysis::peak;

EngineSetup everything(std::uint64_t seed) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    setup.band = {true, 0, 500, Fading::Fast, Intensity::Heavy, Intensity::Heavy};
    setup.seed = seed;
    return setup;
}

// Twenty seconds of a keyed run: long enough for static and another station to come.
std::vector<float> keyedRun(const EngineSetup& setup) {
    SoundEngine engine(setup);
    engine.setRunActive(true);
    std::vector<float> left(48000 * 20, 0.0F);
    std::vector<float> right(left.size(), 0.0F);
    for (std::size_t at = 0; at < left.size(); at += 480) {
        if ((at / 4800) % 2 == 0) {
            engine.keyDown();
        } else {
            engine.keyUp();
        }
        engine.process(left.data() + at, right.data() + at, 480);
    }
    EXPECT_EQ(left, right);
    return left;
}

TEST(SoundEngine, TheSameSeedGivesTheSameSamplesAnotherSeedOthers) {
    const std::vector<float> first = keyedRun(everything(42));
    EXPECT_EQ(first, keyedRun(everything(42)));
    EXPECT_NE(first, keyedRun(everything(43)));
}

// Notes outside a run (a sidetone) get neither noise nor fading: just the tone.
TEST(SoundEngine, OutsideARunTheToneIsClean) {
    EngineSetup clean;
    clean.clickFreeTone = true;
    EXPECT_EQ(keyedRun(clean), [&] {
        SoundEngine engine(everything(1));
        std::vector<float> left(48000 * 20, 0.0F);
        std::vector<float> right(left.size(), 0.0F);
        for (std::size_t at = 0; at < left.size(); at += 480) {
            (at / 4800) % 2 == 0 ? engine.keyDown() : engine.keyUp();
            engine.process(left.data() + at, right.data() + at, 480);
        }
        return left;
    }());
}

// Noise plays between the characters too, and stops when the run stops.
TEST(SoundEngine, NoiseRunsThroughTheRunAndStopsWithIt) {
    EngineSetup setup;
    setup.band.noise = true;
    SoundEngine engine(setup);
    engine.setRunActive(true);
    std::vector<float> left(4800, 0.0F);
    std::vector<float> right(4800, 0.0F);
    engine.process(left.data(), right.data(), 4800);
    EXPECT_GT(peak(std::span<const float>(left).subspan(2400)), 0.01F) << "no noise in a run";
    engine.setRunActive(false);
    std::fill(left.begin(), left.end(), 0.0F);
    engine.process(left.data(), right.data(), 4800);
    EXPECT_EQ(peak(std::span<const float>(left).subspan(480)), 0.0F) << "noise after Stop";
}

// With the synthesizer's tone, fading scales what it rendered and the band is added.
TEST(SoundEngine, FadingScalesTheSynthesizersTone) {
    EngineSetup setup;
    setup.band.qsb = Fading::Fast;
    setup.seed = 3;
    SoundEngine engine(setup);
    engine.setRunActive(true);
    std::vector<float> left(48000 * 4, 0.5F);
    std::vector<float> right(left.size(), 0.5F);
    engine.process(left.data(), right.data(), static_cast<int>(left.size()));
    const auto [low, high] = std::minmax_element(left.begin() + 4800, left.end());
    EXPECT_LT(*low, 0.4F);
    EXPECT_GT(*high, 0.55F);
}

// The engine renders nothing while the click-free tone is silent; its phase runs on all the
// same, so an element after a long silence is the continuous sine's, as a keyed oscillator's.
TEST(SoundEngine, TheTonesPhaseRunsOnThroughSilence) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    SoundEngine engine(setup);
    std::vector<float> left(48000 * 3, 0.0F);
    std::vector<float> right(left.size(), 0.0F);
    const std::size_t secondOn = 48000 * 2 + 17; // after chunks of silence, mid-chunk
    const auto renderTo = [&](std::size_t from, std::size_t to) {
        engine.process(left.data() + from, right.data() + from, static_cast<int>(to - from));
    };
    engine.keyDown();
    renderTo(0, 4800);
    engine.keyUp();
    renderTo(4800, secondOn);
    engine.keyDown();
    renderTo(secondOn, left.size());
    const double step = 2.0 * std::numbers::pi * setup.tone.pitchHz / setup.sampleRate;
    for (const std::size_t from : {std::size_t{2400}, secondOn + 2400}) {
        for (std::size_t n = from; n < from + 480; ++n) {
            ASSERT_NEAR(left[n], setup.toneAmplitude * std::sin(step * static_cast<double>(n)),
                        1e-4)
                << "sample " << n;
        }
    }
}

} // namespace

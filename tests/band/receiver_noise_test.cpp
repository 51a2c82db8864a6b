#include "spectrum.h"

#include "band/sound_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace tonewick::band;
using tonewick::testing::windowedPower;

constexpr double kRate = 48000.0;
constexpr int kFrame = 4800; // 10 Hz bins: the tone falls on one
constexpr int kFrames = 100; // ten seconds each, tone on and tone off

std::vector<float> renderSeconds(SoundEngine& engine, int frames) {
    std::vector<float> left(static_cast<std::size_t>(frames), 0.0F);
    std::vector<float> right(left.size(), 0.0F);
    engine.process(left.data(), right.data(), frames);
    return left;
}

// The tone's power against the noise's in 500 Hz, measured: the noise's density from the
// bins within 40 Hz of the tone with the key up, the tone's power from its own bin with the
// key down less the noise there.
double measuredSnrDb(int snrDb, int filterHz, double pitch) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    setup.tone.pitchHz = static_cast<int>(pitch);
    setup.band.noise = true;
    setup.band.snrDb = snrDb;
    setup.band.filterHz = filterHz;
    setup.seed = 20240611;
    SoundEngine engine(setup);
    engine.setRunActive(true);
    engine.keyDown();
    renderSeconds(engine, kFrame); // past the edge and the band's fade-in
    double toneBin = 0.0;
    for (int i = 0; i < kFrames; ++i) {
        toneBin += windowedPower(renderSeconds(engine, kFrame), pitch, kRate) / kFrames;
    }
    engine.keyUp();
    renderSeconds(engine, kFrame);
    double noiseBin = 0.0;
    int bins = 0;
    for (int i = 0; i < kFrames; ++i) {
        const std::vector<float> frame = renderSeconds(engine, kFrame);
        for (double f = pitch - 40.0; f <= pitch + 40.0; f += 10.0) {
            noiseBin += windowedPower(frame, f, kRate);
            ++bins;
        }
    }
    noiseBin /= bins;
    const double tonePower = 2.0 * (toneBin - noiseBin);
    const double density = 2.0 * noiseBin / (1.5 * kRate / kFrame);
    return 10.0 * std::log10(tonePower / (density * 500.0));
}

TEST(ReceiverNoise, MeasuredSnrInFiveHundredHertzIsTheSettingForEveryFilter) {
    for (const int filter : {250, 500, 2400}) {
        for (const int snr : {-5, 0, 10, 20}) {
            EXPECT_NEAR(measuredSnrDb(snr, filter, 600.0), snr, 0.5)
                << filter << " Hz filter, " << snr << " dB";
        }
    }
    // A low tone in a wide filter, whose passband no longer centres on it.
    EXPECT_NEAR(measuredSnrDb(10, 2400, 300.0), 10.0, 0.5);
}

// The filter lets through its bandwidth: far outside it, the noise is far down.
TEST(ReceiverNoise, TheFilterKeepsNoiseOutsideItsBand) {
    for (const int filter : {250, 500}) {
        ReceiverNoise noise(kRate, 700.0, filter, 3);
        std::vector<float> samples;
        for (int i = 0; i < 48000; ++i) {
            samples.push_back(noise.next(1e-6));
        }
        double inside = 0.0;
        double outside = 0.0;
        for (int k = 0; k < 9; ++k) {
            const std::span<const float> frame(samples.data() + k * kFrame, kFrame);
            inside += windowedPower(frame, 700.0, kRate);
            outside += windowedPower(frame, 700.0 + 2.0 * filter, kRate);
        }
        EXPECT_LT(10.0 * std::log10(outside / inside), -30.0) << filter;
    }
}

} // namespace

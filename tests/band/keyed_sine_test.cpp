#include "spectrum.h"
#include "tone_analysis.h"

#include "band/keyed_sine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using tonewick::band::KeyedSine;
using tonewick::testing::windowedPower;

constexpr double kRate = 48000.0;

// A key pattern in frames: key down for each (start, length).
struct Element {
    int start;
    int length;
};

std::vector<float> render(KeyedSine& sine, const std::vector<Element>& elements, int total) {
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(total));
    std::size_t next = 0;
    for (int i = 0; i < total; ++i) {
        if (next < elements.size() && i == elements[next].start) {
            sine.keyDown();
        }
        if (next < elements.size() && i == elements[next].start + elements[next].length) {
            sine.keyUp();
            ++next;
        }
        out.push_back(sine.next());
    }
    return out;
}

std::vector<double> envelope(KeyedSine& sine, const std::vector<Element>& elements, int total) {
    std::vector<double> levels;
    std::size_t next = 0;
    for (int i = 0; i < total; ++i) {
        if (next < elements.size() && i == elements[next].start) {
            sine.keyDown();
        }
        if (next < elements.size() && i == elements[next].start + elements[next].length) {
            sine.keyUp();
            ++next;
        }
        levels.push_back(sine.level());
        sine.next();
    }
    return levels;
}

// Where the level crosses @p fraction, interpolated between samples: rising or falling.
double crossing(const std::vector<double>& levels, double fraction, bool rising, int from = 0) {
    for (std::size_t i = static_cast<std::size_t>(from) + 1; i < levels.size(); ++i) {
        const double a = levels[i - 1];
        const double b = levels[i];
        if (rising ? (a < fraction && b >= fraction) : (a > fraction && b <= fraction)) {
            return static_cast<double>(i - 1) + (fraction - a) / (b - a);
        }
    }
    return -1.0;
}

TEST(KeyedSine, PitchIsTheSettingWithinATenthOfAHertz) {
    for (const double pitch : {300.0, 600.0, 777.0, 1200.0}) {
        KeyedSine sine(kRate, pitch, 5.0, 0.5);
        const std::vector<float> out = render(sine, {{0, 96000}}, 96000);
        const std::span<const float> steady(out.data() + 4800, out.size() - 4800);
        EXPECT_NEAR(tonewick::analysis::estimatePitch(steady, kRate), pitch, 0.1) << pitch;
    }
}

TEST(KeyedSine, RiseAndFallFromTenToNinetyPercentTakeTheSettingWithinFivePercent) {
    for (const int riseMs : {1, 3, 5, 10}) {
        KeyedSine sine(kRate, 600.0, riseMs, 0.5);
        const std::vector<double> levels = envelope(sine, {{100, 4800}}, 9600);
        const double riseFrames = crossing(levels, 0.9, true) - crossing(levels, 0.1, true);
        const double fallFrames =
            crossing(levels, 0.1, false, 4800) - crossing(levels, 0.9, false, 4800);
        const double expected = riseMs * kRate / 1000.0;
        EXPECT_NEAR(riseFrames, expected, 0.05 * expected) << riseMs << " ms rise";
        EXPECT_NEAR(fallFrames, expected, 0.05 * expected) << riseMs << " ms fall";
    }
}

// Dits of 5 ms ticks (10 ms on, 10 ms off) with 10 ms edges overlap heavily: the length at
// half amplitude is kept all the same.
TEST(KeyedSine, EachElementLastsItsTicksAtHalfAmplitudeWithinOneSample) {
    struct Case {
        int riseMs;
        int tickFrames;
    };
    for (const Case c : {Case{5, 2304}, Case{5, 480}, Case{1, 240}, Case{10, 240}}) {
        KeyedSine sine(kRate, 600.0, c.riseMs, 0.5);
        const int dit = 2 * c.tickFrames;
        const int dah = 6 * c.tickFrames;
        const std::vector<Element> elements{
            {1000, dit}, {1000 + 2 * dit, dah}, {1000 + 2 * dit + dah + dit, dit}};
        const std::vector<double> levels = envelope(sine, elements, 1000 + 8 * dah);
        int from = 0;
        for (const Element& element : elements) {
            const double on = crossing(levels, 0.5, true, from);
            const double off = crossing(levels, 0.5, false, static_cast<int>(on));
            if (element.length >= sine.latencyFrames()) {
                EXPECT_NEAR(off - on, element.length, 1.0)
                    << c.riseMs << " ms edges, tick " << c.tickFrames;
            }
            from = static_cast<int>(off);
        }
        // An element shorter than half an edge never reaches half amplitude twice; the
        // others all keep their length, and every one is late by the same half edge.
        const double firstOn = crossing(levels, 0.5, true);
        EXPECT_NEAR(firstOn - 1000, sine.latencyFrames(), 1.0);
    }
}

TEST(KeyedSine, NothingSoundsOnceTheLastEdgeHasEnded) {
    KeyedSine sine(kRate, 600.0, 10.0, 0.5);
    const std::vector<float> out = render(sine, {{10, 960}, {2000, 480}}, 12000);
    const auto edgeEnd = static_cast<std::size_t>(2480 + 2 * sine.latencyFrames() + 1);
    EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(edgeEnd), out.end(),
                            [](float s) { return s == 0.0F; }));
}

// A dit train at 20 WPM (30 ms ticks): with 5 ms raised-cosine edges everything from
// 200 Hz off the carrier is at least 40 dB down; a 1 ms linear edge is not.
double worstSidebandDb(const std::vector<float>& out, double carrier) {
    const double carrierPower = windowedPower(out, carrier, kRate);
    double worst = 0.0;
    for (double offset = 200.0; offset <= 3000.0; offset += 2.5) {
        for (const double f : {carrier - offset, carrier + offset}) {
            if (f > 20.0) {
                worst = std::max(worst, windowedPower(out, f, kRate));
            }
        }
    }
    return 10.0 * std::log10(worst / carrierPower);
}

std::vector<Element> ditTrain(int tickFrames, int total) {
    std::vector<Element> elements;
    for (int start = 0; start + 2 * tickFrames < total; start += 4 * tickFrames) {
        elements.push_back({start, 2 * tickFrames});
    }
    return elements;
}

TEST(KeyedSine, DitTrainSpectrumIsFortyDbDownFromTwoHundredHertzOff) {
    constexpr int kTick = 1440;
    constexpr int kTotal = 48000;
    KeyedSine sine(kRate, 600.0, 5.0, 0.5);
    EXPECT_LT(worstSidebandDb(render(sine, ditTrain(kTick, kTotal), kTotal), 600.0), -40.0);

    // The same train with 1 ms linear edges, for comparison.
    std::vector<float> linear(kTotal, 0.0F);
    for (const Element& e : ditTrain(kTick, kTotal)) {
        for (int i = 0; i < e.length + 48 && e.start + i < kTotal; ++i) {
            const double level = std::min({1.0, i / 48.0, (e.length + 48 - i) / 48.0});
            linear[static_cast<std::size_t>(e.start + i)] = static_cast<float>(
                0.5 * level * std::sin(2 * std::numbers::pi * 600.0 * (e.start + i) / kRate));
        }
    }
    EXPECT_GT(worstSidebandDb(linear, 600.0), -40.0);
}

} // namespace

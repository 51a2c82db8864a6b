// Render speed of the sound engine: the click-free tone keyed as Morse at 20 WPM with every
// band option on (noise, fast fading, heavy static, heavy other stations), in times real
// time. Run: build/bench/band_bench
#include "band/sound_engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace tonewick::band;

constexpr int kRate = 48000;
constexpr int kBlock = 256;
constexpr int kTickFrames = kRate * 60 / 1000; // 60 ms ticks: 20 WPM dits of 2 ticks

void renderSeconds(benchmark::State& state, const EngineSetup& setup) {
    SoundEngine engine(setup);
    engine.setRunActive(true);
    std::vector<float> left(kBlock);
    std::vector<float> right(kBlock);
    long frames = 0;
    for (auto _ : state) {
        for (int block = 0; block < kRate / kBlock; ++block) {
            ((frames / kTickFrames) % 4 < 2) ? engine.keyDown() : engine.keyUp();
            engine.process(left.data(), right.data(), kBlock);
            frames += kBlock;
        }
        benchmark::DoNotOptimize(left.data());
    }
    // One iteration is a second of sound: iterations per second is the real-time factor.
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void EveryBandOption(benchmark::State& state) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    setup.band = {true, 0, 500, Fading::Fast, Intensity::Heavy, Intensity::Heavy};
    setup.seed = 1;
    renderSeconds(state, setup);
}
BENCHMARK(EveryBandOption)->Unit(benchmark::kMillisecond);

void ClickFreeToneAlone(benchmark::State& state) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    renderSeconds(state, setup);
}
BENCHMARK(ClickFreeToneAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

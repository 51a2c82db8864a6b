// Render speed of the sound engine: the click-free tone keyed as Morse at 20 WPM with every
// band option on (noise, fast fading, heavy static, heavy other stations), alone and under ten
// callers, and 50 or 64 stations all sending at once at their own speeds, pitches and fading, in
// times real time on one core. Run: build/bench/band_bench
#include "band/sound_engine.h"
#include "band/station_text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tonewick::band;

constexpr int kRate = 48000;
constexpr int kBlock = 256;
constexpr int kTickFrames = kRate * 60 / 1000; // 60 ms ticks: 20 WPM dits of 2 ticks

void addStations(SoundEngine& engine, int stations, const StationText& script);
std::shared_ptr<const StationText> longText();

// @p callers stations send a long text meanwhile (their reports are taken each second).
void renderSeconds(benchmark::State& state, const EngineSetup& setup, int callers = 0) {
    SoundEngine engine(setup);
    // The stations only borrow their text: it lives as long as the engine.
    const auto script = callers > 0 ? longText() : nullptr;
    if (script) {
        addStations(engine, callers, *script);
    }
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
        while (engine.reports().front()) {
            engine.reports().pop();
        }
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

// Every station sends a long text at its own speed (12 to 45 WPM), pitch (within 300 Hz of
// the tone) and fading (a third each none, slow, fast).
void addStations(SoundEngine& engine, int stations, const StationText& script) {
    for (int i = 0; i < stations; ++i) {
        Command add;
        add.kind = Command::Kind::AddStation;
        add.station = static_cast<std::uint8_t>(i);
        add.setup.wpm = 12.0 + 33.0 * i / std::max(1, stations - 1);
        add.setup.pitchHz = 300.0 + 600.0 * i / std::max(1, stations - 1);
        add.setup.fading = static_cast<Fading>(i % 3);
        add.setup.seed = static_cast<std::uint64_t>(i + 1);
        engine.schedule(add);
        Command send;
        send.kind = Command::Kind::SendText;
        send.station = add.station;
        send.frame = 7 * i;
        send.text = &script;
        engine.schedule(send);
    }
}

std::shared_ptr<const StationText> longText() {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "CQ TEST DE K1ABC K1ABC PARIS 5NN ";
    }
    return StationText::encode(text);
}

// Over noise and the band's fading.
void StationsSending(benchmark::State& state) {
    EngineSetup setup;
    setup.band = {true, 10, 2400, Fading::Slow, Intensity::Off, Intensity::Off};
    setup.seed = 7;
    SoundEngine engine(setup);
    engine.setRunActive(true);
    const auto script = longText();
    addStations(engine, static_cast<int>(state.range(0)), *script);
    std::vector<float> left(kBlock);
    std::vector<float> right(kBlock);
    for (auto _ : state) {
        for (int block = 0; block < kRate / kBlock; ++block) {
            std::fill(left.begin(), left.end(), 0.0F);
            std::fill(right.begin(), right.end(), 0.0F);
            engine.process(left.data(), right.data(), kBlock);
        }
        benchmark::DoNotOptimize(left.data());
        while (engine.reports().front()) {
            engine.reports().pop();
        }
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StationsSending)->Arg(1)->Arg(20)->Arg(50)->Arg(64)->Unit(benchmark::kMillisecond);

// A pile-up's sound: ten callers sending over every band option, the learner's click-free
// tone keyed meanwhile.
void TenCallersEveryBandOption(benchmark::State& state) {
    EngineSetup setup;
    setup.clickFreeTone = true;
    setup.band = {true, 0, 500, Fading::Fast, Intensity::Heavy, Intensity::Heavy};
    setup.seed = 1;
    renderSeconds(state, setup, 10);
}
BENCHMARK(TenCallersEveryBandOption)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The pile-up's logic: one over of the learner answered by a pile of callers, the log check
// of a run, the callers drawn for a run.
#include "pileup/log_check.h"
#include "pileup/pile_up.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tonewick::pileup;
using namespace std::chrono_literals;

std::shared_ptr<const PileUpData> data() {
    static const auto loaded =
        std::make_shared<const PileUpData>(loadPileUpData({TONEWICK_DATA_FOLDER}));
    return loaded;
}

PileUpSetup setup(int callers) {
    PileUpSetup s;
    s.contest = *data()->contests.find("cqww");
    s.me = {"W1TW", {{FieldKind::CqZone, "5"}}};
    s.activity = 9;
    s.maxCallers = callers;
    s.lids = true;
    return s;
}

Time key(PileUp& pileUp, const std::string& text, Time start) {
    const auto characters = keyedCharacters(text, {25.0, 25.0}, start);
    for (const OnAirCharacter& c : characters) {
        pileUp.hear(c);
    }
    pileUp.endOver(characters.back().end);
    return characters.back().end;
}

// A CQ and a partial call answered by a pile of state.range(0) callers: what the window asks
// of the engine for every over.
void answerOvers(benchmark::State& state) {
    const int callers = static_cast<int>(state.range(0));
    std::size_t transmissions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PileUpSetup s = setup(callers);
        PileUp pileUp(s, std::make_unique<GeneratedCallers>(
                             ExchangeDraw(s.contest, data(), s.me, ContestStage::Middle), 3));
        // CQs in a row, each before anyone answers the last: nobody's patience is spent, so
        // the pile grows to its size.
        Time now{};
        while (pileUp.activeCallers() < callers) {
            now = key(pileUp, "CQ W1TW TEST", now + 50ms);
            pileUp.advance(now + 50ms);
        }
        state.ResumeTiming();
        now = key(pileUp, "K1?", now + 3s);
        transmissions += pileUp.advance(now + 3s).size();
        now = key(pileUp, "CQ W1TW TEST", now + 3s);
        transmissions += pileUp.advance(now + 3s).size();
    }
    state.counters["overs"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(transmissions);
}
BENCHMARK(answerOvers)->ArgName("callers")->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// The log check of a busy hour: 300 QSOs against 1,000 callers.
void checkAnHour(benchmark::State& state) {
    const Contest& contest = *data()->contests.find("cqww");
    const MyStation me{"W1TW", {}};
    GeneratedCallers source(ExchangeDraw(contest, data(), me, ContestStage::Middle), 9);
    std::vector<CallerRecord> truth;
    std::vector<LoggedQso> log;
    for (int i = 0; i < 1000; ++i) {
        const CallerIdentity caller = *source.next();
        const Time at = std::chrono::seconds(12 * i);
        truth.push_back(
            {i + 1, caller.call, caller.exchange, i < 300 ? std::optional(at) : std::nullopt});
        if (i < 300) {
            log.push_back({at, {}, caller.call, {}, caller.exchange});
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkLog(contest, me, log, truth, data()->prefixes).score);
    }
}
BENCHMARK(checkAnHour)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

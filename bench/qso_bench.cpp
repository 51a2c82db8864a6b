// The QSO partner's logic: the learner's info over read and answered, and a whole QSO to copy
// generated, both sides, for the kinds of the data files.
#include "qso/qso_copy.h"
#include "qso/qso_partner.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tonewick::qso;
using namespace std::chrono_literals;

std::shared_ptr<const QsoData> data() {
    static const auto loaded = std::make_shared<const QsoData>(loadQsoData({TONEWICK_DATA_FOLDER}));
    return loaded;
}

Time send(QsoPartner& partner, const std::string& text, Time start) {
    const auto characters = tonewick::pileup::keyedCharacters(text, {25.0, 25.0}, start);
    for (const tonewick::pileup::OnAirCharacter& c : characters) {
        partner.hear(c);
    }
    partner.endOver(characters.back().end);
    return characters.back().end;
}

// What the window asks of the partner for every over: the characters heard, the over read,
// the answer drawn and timed.
void answerAnOver(benchmark::State& state) {
    std::size_t answers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QsoSetup setup;
        setup.level = static_cast<int>(state.range(0));
        QsoPartner partner(data(), setup);
        partner.advance(1s);
        const Time called = send(partner, partner.partner().call + " DE W1TW W1TW K", 30s);
        partner.advance(called + 2s);
        state.ResumeTiming();
        const Time end = send(partner,
                              "R R DE W1TW = UR RST 579 579 = NAME BOB BOB = QTH RENO NV RENO NV "
                              "= HW? BK",
                              called + 90s);
        answers += partner.advance(end + 2s).size();
    }
    benchmark::DoNotOptimize(answers);
}
BENCHMARK(answerAnOver)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void generateAQsoToCopy(benchmark::State& state) {
    const std::string kind = data()->kinds[static_cast<std::size_t>(state.range(0))].id;
    std::uint64_t seed = 1;
    std::size_t overs = 0;
    for (auto _ : state) {
        overs += generateQso(data(), {kind, 3, 25.0, 12, {}, seed++}).overs.size();
    }
    state.SetLabel(kind);
    benchmark::DoNotOptimize(overs);
}
BENCHMARK(generateAQsoToCopy)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

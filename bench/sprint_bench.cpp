// The sprint's and recognition's preparations: reading the word lists for a lesson (on a
// worker thread in the window), a callsign list of contest size, drawing an attempt's calls
// and one recognition character.
#include "callsigns/callsign_generator.h"
#include "course/callsign_list.h"
#include "course/koch_course.h"
#include "course/recognition_drill.h"
#include "course/word_list.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace tonewick::course;
using tonewick::callsigns::CallsignGenerator;

void loadWords(benchmark::State& state) {
    if (!std::filesystem::exists(std::string(kScowlFolder) + "/english-words.10")) {
        state.SkipWithError("the scowl package is not installed");
        return;
    }
    const std::string characters = lessonCharacters(static_cast<int>(state.range(0)));
    std::size_t words = 0;
    for (auto _ : state) {
        const WordPool pool = loadWordPool(std::string(kScowlFolder), characters);
        words = pool.words.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(loadWords)->ArgName("lesson")->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// A check file of 40,000 calls, as contesters use.
void parseContestList(benchmark::State& state) {
    CallsignGenerator generator(7);
    std::string text = "# calls\n";
    for (int i = 0; i < 40'000; ++i) {
        text += generator.next() + "\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseCallsignList(text).calls.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseContestList)->Unit(benchmark::kMillisecond);

void drawAttemptOfCalls(benchmark::State& state) {
    CallsignGenerator generator(11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.attempt(50));
    }
}
BENCHMARK(drawAttemptOfCalls)->Unit(benchmark::kMicrosecond);

void drawRecognitionCharacter(benchmark::State& state) {
    RecognitionDrill drill(lessonCharacters(kLessonCount), 13);
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill.draw());
    }
}
BENCHMARK(drawRecognitionCharacter);

} // namespace

BENCHMARK_MAIN();

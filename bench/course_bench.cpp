// The course's work on the GUI thread: checking a copy against a run, and drawing a run, for
// runs from one minute at a slow speed to five minutes at the fastest.
#include "copy/copy_check.h"
#include "course/group_generator.h"
#include "course/koch_course.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

using namespace tonewick::course;
using tonewick::copy::checkCopy;
using tonewick::copy::CopyCheck;

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A run of about @p characters characters in groups of five, and a copy of it with one
// character in ten wrong, one in twenty missed and one in forty extra.
std::pair<std::string, std::string> runAndCopy(std::size_t characters) {
    GroupGenerator generator(lessonCharacters(kLessonCount), {}, 42);
    std::string sent;
    while (sent.size() < characters) {
        sent += (sent.empty() ? "" : " ") + generator.nextGroup(GroupLength::fixed(5));
    }
    std::string copy;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (i % 20 == 7) {
            continue;
        }
        copy.push_back(i % 10 == 3 ? 'E' : sent[i]);
        if (i % 40 == 11) {
            copy.push_back('T');
        }
    }
    return {sent, copy};
}

void BM_CheckCopy(benchmark::State& state) {
    const auto [sent, copy] = runAndCopy(static_cast<std::size_t>(state.range(0)));
    const long residentBefore = peakResidentKiB();
    double accuracy = 0;
    for (auto _ : state) {
        const CopyCheck check = checkCopy(sent, copy);
        accuracy = check.accuracyPercent();
        benchmark::DoNotOptimize(check.marks.data());
    }
    state.counters["accuracy_percent"] = accuracy;
    state.counters["peak_growth_MiB"] = double(peakResidentKiB() - residentBefore) / 1024;
}

// 1 minute at 12.5 WPM; 5 minutes at 25 and at 60 WPM; 5 minutes at 120 WPM (5 ms a tick).
BENCHMARK(BM_CheckCopy)->Arg(75)->Arg(750)->Arg(1800)->Arg(3600)->Unit(benchmark::kMillisecond);

void BM_DrawRun(benchmark::State& state) {
    const int tickMs = static_cast<int>(state.range(0));
    std::size_t groups = 0;
    for (auto _ : state) {
        GroupGenerator generator(lessonCharacters(kLessonCount), {}, 7);
        groups = drawRun(generator, kMixedGroupLength, 300, scriptPlayingTime(tickMs)).size();
    }
    state.counters["groups"] = static_cast<double>(groups);
}

// Five minutes at 12.5 WPM and at 120 WPM.
BENCHMARK(BM_DrawRun)->Arg(48)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Encoding throughput on a large English text, and the memory the script takes.
#include "morse/morse_encoder.h"
#include "morse/spacing.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

// Repeats the paragraph and cuts the last copy, so the text is exactly the asked size and the
// throughput figures rest on a known length.
std::string englishText(std::size_t bytes) {
    static const std::string kParagraph =
        "The quick brown fox jumps over the lazy dog, and then - after a pause - it runs "
        "away (quite fast!). Is that all? No: CQ CQ DE EA4XYZ, 73 and good DX.\r\n"
        "Morse code is a method of transmitting text as sequences of on-off tones; "
        "operators learn it by ear, at 20 words per minute or more.\r\n\r\n";
    std::string text;
    // Reserving at once avoids regrowing, whose old and new buffers together would raise the peak
    // before the encoder has even run.
    text.reserve(bytes);
    while (text.size() < bytes) {
        text.append(kParagraph, 0, std::min(kParagraph.size(), bytes - text.size()));
    }
    return text;
}

// The figure is the highest the whole process has reached so far, in KiB on Linux; it never falls
// when memory is freed.
long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_EncodeText(benchmark::State& state) {
    // The benchmark argument is in MiB, so 10 becomes 10485760 bytes. The text is made outside the
    // timed loop.
    const std::string text = englishText(static_cast<std::size_t>(state.range(0)) << 20);
    const long residentBefore = peakResidentKiB();
    std::size_t scriptBytes = 0;
    for (auto _ : state) {
        std::string script = tonewick::morse::encodeTextToScript(text);
        scriptBytes = script.size();
        // Makes the compiler treat the script as used, so that it can't drop the encoding being
        // timed.
        benchmark::DoNotOptimize(script.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["script_MiB"] = double(scriptBytes) / (1 << 20);
    state.counters["ticks_per_byte"] = double(scriptBytes) / double(text.size());
    state.counters["peak_rss_MiB"] = double(peakResidentKiB()) / 1024;
    // Counts only what goes beyond the highest peak so far, so memory reused from earlier work in
    // this process doesn't show.
    state.counters["peak_growth_MiB"] = double(peakResidentKiB() - residentBefore) / 1024;
}

// The smaller text runs first, because after the large one the process's peak would hide its
// memory use.
BENCHMARK(BM_EncodeText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Farnsworth spacing takes the per-character path: 8 WPM effective at 20 WPM characters.
void BM_EncodeSpacedText(benchmark::State& state) {
    const std::string text = englishText(static_cast<std::size_t>(state.range(0)) << 20);
    // The 30 is the tick in milliseconds: 600 / 30 gives the 20 WPM of the characters. Working out
    // the spacing stays outside the timing.
    const auto spacing = tonewick::morse::farnsworthSpacing(30, 8);
    std::size_t scriptBytes = 0;
    for (auto _ : state) {
        std::string script = tonewick::morse::encodeTextToScript(text, spacing);
        scriptBytes = script.size();
        benchmark::DoNotOptimize(script.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["script_MiB"] = double(scriptBytes) / (1 << 20);
    // The size comes from the last iteration and holds for each, as the text and the spacing don't
    // change between them.
    state.counters["ticks_per_byte"] = double(scriptBytes) / double(text.size());
}

BENCHMARK(BM_EncodeSpacedText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

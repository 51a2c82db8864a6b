// Loading a large text file: time and peak memory of reading, decoding and encoding it.
// Each load runs in a child process of its own, so that every case starts from the same
// memory and its peak is its own.
//
//   file_load_bench [repeats]      (10 MiB and 100 MiB, plain ASCII and UTF-8 with accents)
#include "bench/process_usage.h"
#include "loading/file_script.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using tonewick::bench::peakResidentMiB;
using tonewick::bench::usageNow;

constexpr const char* kAsciiParagraph = tonewick::bench::kEnglishParagraph;

constexpr const char* kUtf8Paragraph =
    "El ni\xC3\xB1o y la CANCI\xC3\x93N del a\xC3\xB1o: \xC3\x91"
    "AND\xC3\x9A, ACCI\xC3\x93N, "
    "\xC3\x81GUILA y CORAZ\xC3\x93N. \xC2\xBFQu\xC3\xA9 tal? \xE2\x80\x9C"
    "Bien\xE2\x80\x9D - "
    "dijo \xC3\x89L. Fran\xC3\xA7"
    "ais, GAR\xC3\x87ON, caf\xC3\xA9 cr\xC3\xA8me.\n"
    "Morse code is a method of transmitting text as sequences of on-off tones; operators "
    "learn it by ear, at 20 words per minute or more.\n\n";

struct Case {
    const char* name;
    const char* paragraph;
    std::size_t mebibytes;
};

std::string writeText(const std::filesystem::path& folder, const Case& benchCase) {
    const std::string name = (folder / benchCase.name).string();
    std::ofstream out(name, std::ios::binary);
    const std::string paragraph = benchCase.paragraph;
    const std::size_t bytes = benchCase.mebibytes << 20;
    for (std::size_t written = 0; written < bytes; written += paragraph.size()) {
        out.write(paragraph.data(), std::streamsize(std::min(paragraph.size(), bytes - written)));
    }
    return name;
}

double milliseconds(const timeval& time) {
    return tonewick::bench::seconds(time) * 1000;
}

// In the child: one load, its figures on standard output.
[[noreturn]] void loadAndReport(const std::string& name, const Case& benchCase) {
    const double residentBefore = peakResidentMiB();
    const rusage before = usageNow();
    const auto start = std::chrono::steady_clock::now();
    const auto script = tonewick::loading::loadFileScript(name, [](double) { return true; });
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    const rusage after = usageNow();
    const double scriptMiB = double(script->size()) / (1 << 20);
    std::printf("%-10s %4zu MiB %7.0f ms (user %5.0f, system %5.0f)  script %7.1f MiB  "
                "peak RSS %7.1f MiB (growth %7.1f)\n",
                benchCase.name, benchCase.mebibytes, elapsed.count(),
                milliseconds(after.ru_utime) - milliseconds(before.ru_utime),
                milliseconds(after.ru_stime) - milliseconds(before.ru_stime), scriptMiB,
                peakResidentMiB(), peakResidentMiB() - residentBefore);
    std::fflush(stdout);
    std::_Exit(0);
}

void runInChild(const std::string& name, const Case& benchCase) {
    const pid_t child = fork();
    if (child == 0) {
        loadAndReport(name, benchCase);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 1;
    const Case cases[] = {{"ascii-10", kAsciiParagraph, 10},
                          {"utf8-10", kUtf8Paragraph, 10},
                          {"ascii-100", kAsciiParagraph, 100},
                          {"utf8-100", kUtf8Paragraph, 100}};
    char pattern[] = "/tmp/tonewick-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    for (const Case& benchCase : cases) {
        const std::string name = writeText(folder, benchCase);
        for (int run = 0; run < repeats; ++run) {
            runInChild(name, benchCase);
        }
        std::filesystem::remove(name);
    }
    std::filesystem::remove_all(folder);
}

// Exporting a long text: speed as a multiple of real time, seconds per hour of audio, file
// size per hour and peak memory, for every audio format, with the instrument's tone and with
// the click-free tone. Each export runs in a child process of its own, so that its peak is
// its own; texts of two sizes show whether memory grows with the text (the audio streams to
// the file; only the script is held, a few bytes per tick).
//
//   export_bench [tick ms, default 5] [KiB of text, default 10 and 100] [formats, e.g. wav,flac]
#include "bench/process_usage.h"
#include "export/export_timeline.h"
#include "export/script_export.h"
#include "morse/morse_encoder.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using tonewick::bench::cpuSeconds;
using tonewick::bench::peakResidentMiB;
using tonewick::bench::usageNow;

std::string textOf(std::size_t kibibytes) {
    const std::string paragraph = tonewick::bench::kEnglishParagraph;
    std::string text;
    while (text.size() < (kibibytes << 10)) {
        text += paragraph;
    }
    text.resize(kibibytes << 10);
    return text;
}

// In the child: one export, its figures on standard output.
[[noreturn]] void exportAndReport(const std::filesystem::path& target, std::size_t kibibytes,
                                  int tickMs, bool clickFree) {
    const std::string script = tonewick::morse::encodeTextToScript(textOf(kibibytes));
    const double residentBefore = peakResidentMiB();
    tonewick::exporter::ExportSettings settings;
    settings.tickMs = tickMs;
    settings.sound.clickFreeTone = clickFree;
    const double cpuBefore = cpuSeconds(usageNow());
    const auto start = std::chrono::steady_clock::now();
    tonewick::exporter::exportScript(QString::fromStdString(target.string()), script, settings,
                                     [](double) { return true; });
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double cpu = cpuSeconds(usageNow()) - cpuBefore;
    const double audioSeconds = double(tonewick::exporter::audioFrameCount(script, tickMs)) /
                                tonewick::exporter::kExportSampleRate;
    // On a busy machine the wall clock counts other programs' time too; the processor time
    // of the export is the figure that holds.
    const double hours = audioSeconds / 3600;
    const double fileMiB = double(std::filesystem::file_size(target)) / (1 << 20);
    std::printf("%-5s %-10s %4zu KiB text  %5.2f h of audio  %6.1f s wall %6.0fx real time  "
                "%6.1f s CPU %6.0fx  %5.2f s CPU per hour  file %7.1f MiB (%6.1f MiB per hour)  "
                "peak RSS %5.1f MiB (script %4.1f MiB, export adds %4.1f)\n",
                target.extension().c_str() + 1, clickFree ? "click-free" : "instrument", kibibytes,
                hours, elapsed.count(), audioSeconds / elapsed.count(), cpu, audioSeconds / cpu,
                cpu / hours, fileMiB, fileMiB / hours, peakResidentMiB(),
                double(script.size()) / (1 << 20), peakResidentMiB() - residentBefore);
    std::fflush(stdout);
    std::_Exit(0);
}

void runInChild(const std::filesystem::path& target, std::size_t kibibytes, int tickMs,
                bool clickFree) {
    std::fflush(stdout); // or the child prints what the parent has buffered once more
    const pid_t child = fork();
    if (child == 0) {
        exportAndReport(target, kibibytes, tickMs, clickFree);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove(target);
}

} // namespace

int main(int argc, char** argv) {
    const int tickMs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<std::size_t> sizes{10, 100};
    if (argc > 2) {
        sizes = {static_cast<std::size_t>(std::atoi(argv[2]))};
    }
    std::vector<std::string> formats{"wav", "flac", "ogg", "mp3", "opus"};
    if (argc > 3) {
        formats.clear();
        std::stringstream list(argv[3]);
        for (std::string format; std::getline(list, format, ',');) {
            formats.push_back(format);
        }
    }
    char pattern[] = "/tmp/tonewick-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::printf("tick %d ms (%.0f WPM), 48 kHz stereo\n", tickMs, 600.0 / tickMs);
    for (const bool clickFree : {false, true}) {
        for (const std::string& format : formats) {
            for (const std::size_t kibibytes : sizes) {
                runInChild(folder / ("out." + format), kibibytes, tickMs, clickFree);
            }
        }
    }
    std::filesystem::remove_all(folder);
}

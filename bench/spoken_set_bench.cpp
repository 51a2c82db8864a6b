// Making a spoken set of about an hour: the items said by espeak-ng and brought to 48 kHz,
// then the file rendered and encoded, for every audio format: processor time of each part per
// hour of set, file size per hour, peak memory. Each set runs in a child process of its own
// (espeak-ng's state and the peak are then its own).
//
//   spoken_set_bench [words|calls, default both] [items, default 400] [formats, e.g. wav,mp3]
#include "bench/process_usage.h"
#include "export/script_export.h"
#include "export/spoken_set_job.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using tonewick::bench::peakResidentMiB;
using tonewick::bench::usageNow;

double cpuSeconds() {
    const rusage usage = usageNow();
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The most common English words, one after another, as a text file to make a set of.
std::string wordsFile(const std::filesystem::path& folder, int count) {
    std::ifstream list("/usr/share/dict/scowl/english-words.10");
    std::ofstream out(folder / "words.txt");
    int written = 0;
    for (std::string word; written < count && std::getline(list, word);) {
        if (word.size() >= 3 && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == word.npos) {
            out << word << ' ';
            ++written;
        }
    }
    return (folder / "words.txt").string();
}

tonewick::exporter::SpokenSetRequest request(const std::string& kind, int items,
                                             const std::filesystem::path& folder) {
    tonewick::exporter::SpokenSetRequest asked;
    if (kind == "calls") {
        asked.items.source = tonewick::speech::SetSource::Calls;
        asked.items.count = items;
    } else {
        asked.items.path = wordsFile(folder, items);
    }
    asked.shape.wpm = 25;
    asked.shape.effectiveWpm = 10;
    asked.shape.pitchHz = 600;
    asked.shape.seed = 1;
    asked.items.seed = 1;
    return asked;
}

[[noreturn]] void setAndReport(const std::string& kind, int items,
                               const std::filesystem::path& target) {
    const auto asked = request(kind, items, target.parent_path());
    const double before = cpuSeconds();
    const auto layout = tonewick::exporter::prepareSpokenSet(asked, {});
    const double speaking = cpuSeconds() - before;
    const double preparedMiB = peakResidentMiB();
    tonewick::exporter::exportTimeline(QString::fromStdString(target.string()), layout->timeline,
                                       {}, [](double) { return true; });
    const double writing = cpuSeconds() - before - speaking;
    const double hours = double(tonewick::exporter::timelineFrameCount(layout->timeline)) /
                         tonewick::exporter::kExportSampleRate / 3600.0;
    const double fileMiB = double(std::filesystem::file_size(target)) / (1 << 20);
    std::printf("%-5s %-5s %4zu items  %5.2f h of set  per hour: speech %5.2f s CPU, file %6.2f s "
                "CPU, together %6.2f s  file %7.1f MiB per hour  peak RSS %5.1f MiB (%5.1f with "
                "the speech made)\n",
                target.extension().c_str() + 1, kind.c_str(), layout->items.size(), hours,
                speaking / hours, writing / hours, (speaking + writing) / hours, fileMiB / hours,
                peakResidentMiB(), preparedMiB);
    std::fflush(stdout);
    std::_Exit(0);
}

void runInChild(const std::string& kind, int items, const std::filesystem::path& target) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        setAndReport(kind, items, target);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove(target);
}

std::vector<std::string> listOf(const char* text) {
    std::vector<std::string> items;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        items.push_back(item);
    }
    return items;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> kinds = listOf(argc > 1 ? argv[1] : "words,calls");
    const int items = argc > 2 ? std::atoi(argv[2]) : 400;
    const std::vector<std::string> formats = listOf(argc > 3 ? argv[3] : "wav,flac,ogg,mp3,opus");
    char pattern[] = "/tmp/tonewick-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::printf("spoken sets at 25/10 WPM, Morse twice, the voice once, 1 s pauses, 48 kHz "
                "stereo\n");
    for (const std::string& kind : kinds) {
        for (const std::string& format : formats) {
            runInChild(kind, items, folder / ("set." + format));
        }
    }
    std::filesystem::remove_all(folder);
}

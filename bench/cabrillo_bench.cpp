// Reading a contest log of 100 MB: the time it takes and the memory it needs, which stays
// bounded by the stations kept, not by the file.
//
//   cabrillo_bench [MB, default 100] [stations kept, default 100000]
#include "bench/process_usage.h"
#include "pileup/cabrillo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// QSO lines with as many different calls as a big contest's logs hold between them.
void writeLog(const std::string& path, std::size_t bytes) {
    std::ofstream file(path, std::ios::binary);
    file << "START-OF-LOG: 3.0\nCONTEST: CQ-WW-CW\nCALLSIGN: W1TW\n";
    std::size_t written = 0;
    for (long i = 0; written < bytes; ++i) {
        std::string call = "K";
        call += static_cast<char>('0' + i % 10);
        for (long n = i / 10, k = 0; k < 3; ++k, n /= 26) {
            call += static_cast<char>('A' + n % 26);
        }
        const std::string line = "QSO: 14025 CW 2025-11-29 0000 W1TW 599 05 " + call + " 599 " +
                                 std::to_string(1 + i % 40) + "\n";
        file << line;
        written += line.size();
    }
    file << "END-OF-LOG:\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
    const std::size_t kept = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 100'000;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("cabrillo_bench_" + std::to_string(getpid()) + ".log"))
                                 .string();
    writeLog(path, megabytes * 1'000'000);
    const double before = tonewick::bench::peakResidentMiB();
    const auto start = std::chrono::steady_clock::now();
    const auto read = tonewick::pileup::readCabrilloFile(path, {1024, kept});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);
    std::printf("%zu MB log: %d QSO lines, %zu stations kept%s, %.2f s (%.0f MB/s), "
                "peak memory %.1f MiB (%.1f MiB before reading)\n",
                megabytes, read.qsoLines, read.stations.size(),
                read.stationsCapped ? " (capped)" : "", seconds,
                static_cast<double>(megabytes) / seconds, tonewick::bench::peakResidentMiB(),
                before);
    return read.problem == tonewick::pileup::CabrilloProblem::None ? 0 : 1;
}

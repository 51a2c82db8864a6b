#pragma once

#include <sys/resource.h>

/// @brief What this process has used so far: processor time and its peak resident memory;
/// and the English text the loading and export benchmarks are made of.
namespace tonewick::bench {

/// @brief A paragraph of plain English, punctuation and a call: repeated, a text of any size.
inline constexpr const char* kEnglishParagraph =
    "The quick brown fox jumps over the lazy dog, and then - after a pause - it runs away "
    "(quite fast!). Is that all? No: CQ CQ DE EA4XYZ, 73 and good DX.\n"
    "Morse code is a method of transmitting text as sequences of on-off tones; operators "
    "learn it by ear, at 20 words per minute or more.\n\n";

inline rusage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

inline double peakResidentMiB() {
    return double(usageNow().ru_maxrss) / 1024;
}

inline double seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

/// @brief Processor time, user and system, in @p usage.
inline double cpuSeconds(const rusage& usage = usageNow()) {
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace tonewick::bench

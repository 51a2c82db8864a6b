#pragma once

#include <sys/resource.h>

/// @brief What this process has used so far: processor time and its peak resident memory.
namespace tonewick::bench {

inline rusage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

inline double peakResidentMiB() {
    return double(usageNow().ru_maxrss) / 1024;
}

} // namespace tonewick::bench

#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

// The address sanitizer reserves terabytes of address space up front: no limit can be set
// under it, and a test that needs one skips.
#if defined(__SANITIZE_ADDRESS__)
#define TONEWICK_RESERVES_ADDRESS_SPACE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TONEWICK_RESERVES_ADDRESS_SPACE 1
#endif
#endif

namespace tonewick::test {

/// Limits this process's address space to what it has mapped now plus @p room (RLIMIT_AS),
/// for a child process of a test's own: false when it could not.
inline bool limitAddressSpaceTo(std::uint64_t room) {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = statm != nullptr && std::fscanf(statm, "%lu", &pages) == 1;
    if (statm != nullptr) {
        std::fclose(statm);
    }
    if (!read) {
        return false;
    }
    const std::uint64_t mapped = std::uint64_t{pages} * ::sysconf(_SC_PAGESIZE);
    const rlimit limit{mapped + room, mapped + room};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace tonewick::test

#include "loading/memory_budget.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace tonewick::loading {

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

std::string fileText(const char* name) {
    std::ifstream file(name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::uint64_t> firstNumberAfter(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t digits = text.find_first_of("0123456789", at + key.size());
    if (digits == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + digits, end, value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// The bytes of address space this process has already mapped (the first field of statm).
std::optional<std::uint64_t> addressSpaceInUse() {
    std::istringstream statm(fileText("/proc/self/statm"));
    std::uint64_t pages = 0;
    if (!(statm >> pages)) {
        return std::nullopt;
    }
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The room left under an address-space limit; nothing when there is no limit.
std::optional<std::uint64_t> addressSpaceLeft() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    const std::uint64_t inUse = addressSpaceInUse().value_or(0);
    const auto allowed = static_cast<std::uint64_t>(limit.rlim_cur);
    return allowed > inUse ? allowed - inUse : 0;
}

} // namespace

std::optional<std::uint64_t> memAvailableOf(std::string_view meminfo) {
    const auto kibibytes = firstNumberAfter(meminfo, "MemAvailable:");
    if (!kibibytes) {
        return std::nullopt;
    }
    return *kibibytes * 1024;
}

std::optional<std::uint64_t> systemFreeMemory() {
    const std::optional<std::uint64_t> available = memAvailableOf(fileText("/proc/meminfo"));
    const std::optional<std::uint64_t> addressSpace = addressSpaceLeft();
    if (available && addressSpace) {
        return std::min(*available, *addressSpace);
    }
    return available ? available : addressSpace;
}

ScriptTooLarge::ScriptTooLarge(std::uint64_t scriptBytes, std::uint64_t freeBytes)
    : std::runtime_error("a script of " + std::to_string(scriptBytes) + " bytes, " +
                         std::to_string(freeBytes) + " bytes free"),
      scriptBytes_(scriptBytes), freeBytes_(freeBytes) {}

std::optional<std::uint64_t> freeMemoryWhenTooLarge(std::uint64_t bytes,
                                                    const FreeMemory& freeMemory) {
    const std::optional<std::uint64_t> freeBytes = freeMemory();
    if (freeBytes && bytes > *freeBytes / 2) {
        return freeBytes;
    }
    return std::nullopt;
}

void checkScriptFits(std::uint64_t scriptBytes, const FreeMemory& freeMemory) {
    if (const auto freeBytes = freeMemoryWhenTooLarge(scriptBytes, freeMemory)) {
        throw ScriptTooLarge(scriptBytes, *freeBytes);
    }
}

std::uint64_t mebibytes(std::uint64_t bytes, bool roundUp) {
    return roundUp ? (bytes + kMiB - 1) / kMiB : bytes / kMiB;
}

} // namespace tonewick::loading

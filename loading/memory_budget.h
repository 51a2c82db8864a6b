#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// @brief Whether a script of a given size can be held without the system running short.
/// With overcommit, asking for more than there is succeeds and the system kills the process
/// later, as its pages are touched; so the size is compared beforehand.
namespace tonewick::loading {

/// @brief The bytes this process can still take, as far as it can tell; nothing when it
/// cannot tell.
using FreeMemory = std::function<std::optional<std::uint64_t>()>;

/// @brief The memory the system has available (MemAvailable of /proc/meminfo), or less when
/// an address-space limit (RLIMIT_AS) leaves less room than that.
std::optional<std::uint64_t> systemFreeMemory();

/// @brief MemAvailable of a /proc/meminfo text, in bytes.
std::optional<std::uint64_t> memAvailableOf(std::string_view meminfo);

/// @brief A file whose script would take too much memory, with the figures the user is told.
class ScriptTooLarge : public std::runtime_error {
public:
    ScriptTooLarge(std::uint64_t scriptBytes, std::uint64_t freeBytes);

    std::uint64_t scriptBytes() const noexcept { return scriptBytes_; }
    std::uint64_t freeBytes() const noexcept { return freeBytes_; }

private:
    std::uint64_t scriptBytes_;
    std::uint64_t freeBytes_;
};

/// @brief The one rule of what fits: @p bytes may take at most half of the memory
/// @p freeMemory reports, and the rest is left to the system and other programs. Returns the
/// free memory when they would take more; nothing when they fit or nobody can tell.
std::optional<std::uint64_t> freeMemoryWhenTooLarge(std::uint64_t bytes,
                                                    const FreeMemory& freeMemory);

/// @brief Throws ScriptTooLarge when a script of @p scriptBytes would not fit
/// (freeMemoryWhenTooLarge).
void checkScriptFits(std::uint64_t scriptBytes, const FreeMemory& freeMemory);

/// @brief @p bytes in whole MiB, rounded up (what is needed) or down (what is free), so that
/// the figures told never flatter the one that needs them.
std::uint64_t mebibytes(std::uint64_t bytes, bool roundUp);

} // namespace tonewick::loading

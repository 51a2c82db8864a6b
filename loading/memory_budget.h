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

/// @brief A file whose script would take too much memory; what() is the text the user sees.
class ScriptTooLarge : public std::runtime_error {
public:
    ScriptTooLarge(std::uint64_t scriptBytes, std::uint64_t freeBytes);
};

/// @brief The one rule of what fits: @p bytes may take at most half of the memory
/// @p freeMemory reports, and the rest is left to the system and other programs. Returns the
/// free memory when they would take more; nothing when they fit or nobody can tell.
std::optional<std::uint64_t> freeMemoryWhenTooLarge(std::uint64_t bytes,
                                                    const FreeMemory& freeMemory);

/// @brief "needs 12 MiB and 3 MiB are free": the need rounded up, what is free rounded down,
/// so that the figures never flatter a refused load.
std::string memoryFiguresText(std::uint64_t needBytes, std::uint64_t freeBytes);

/// @brief Throws ScriptTooLarge when a script of @p scriptBytes would not fit
/// (freeMemoryWhenTooLarge).
void checkScriptFits(std::uint64_t scriptBytes, const FreeMemory& freeMemory);

/// @brief @p bytes in whole MiB with thousands separators, rounded up (what is needed) or
/// down (what is free), so that the figures never flatter the one that needs them.
std::string mebibytesText(std::uint64_t bytes, bool roundUp);

/// @brief @p value with a comma between every three digits: 19460 gives "19,460".
std::string withThousandsSeparators(std::uint64_t value);

} // namespace tonewick::loading

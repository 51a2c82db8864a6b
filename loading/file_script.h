#pragma once

#include "loading/memory_budget.h"
#include "morse/spacing.h"

#include <functional>
#include <optional>
#include <string>

/// @brief A text file turned into a finished tone script: read, decoded, encoded.
namespace tonewick::loading {

/// @brief Told how far a load has come, from 0 to 1; returns false to cancel it.
using LoadProgress = std::function<bool(double fraction)>;

/// @brief How much text is encoded between two looks at the progress.
inline constexpr std::size_t kEncodeChunkBytes = std::size_t{1} << 20;

/// @brief The finished script of file text as read (the bytes up to the end or to a 0x1A
/// byte): decoded to Windows-1252 (decodeFileText), every line break read as CR LF
/// (LineBreakNormaliser), every byte encoded with the gap @p spacing, the end mark appended.
/// Empty text gives "f". Returns nothing when @p keepGoing cancels. Throws ScriptTooLarge,
/// before taking the script's memory, when it would take more than half of what
/// @p freeMemory reports.
std::optional<std::string> scriptFromFileText(std::string text, const LoadProgress& keepGoing,
                                              const morse::GapSpacing& spacing = {},
                                              const FreeMemory& freeMemory = systemFreeMemory);

/// @brief The finished script of file @p name (readFileText, then scriptFromFileText).
/// Returns nothing when @p keepGoing cancels; throws InOutError when the file cannot be
/// opened or read, ScriptTooLarge when its script would not fit in memory.
std::optional<std::string> loadFileScript(const std::string& name, const LoadProgress& keepGoing,
                                          const morse::GapSpacing& spacing = {},
                                          const FreeMemory& freeMemory = systemFreeMemory);
inline std::optional<std::string> loadFileScript(const std::string& name,
                                                 const LoadProgress& keepGoing,
                                                 const FreeMemory& freeMemory) {
    return loadFileScript(name, keepGoing, {}, freeMemory);
}

} // namespace tonewick::loading

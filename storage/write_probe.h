#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// @brief Why a file cannot be written where the program keeps its own (the settings, the
/// record): asked of the disk itself. The windows say it in words (l10n/write_words.h).
namespace tonewick::storage {

/// @brief Writes a hidden file of @p bytes in @p folder, flushes it to the disk and removes
/// it: the system's error code of the first step that failed, 0 when all of them went
/// through. A library that only says "it failed" (QSettings, a lock file) is asked this way
/// why.
int writeProblem(const std::filesystem::path& folder, std::size_t bytes);

/// @brief The system's own words for @p systemError, for the middle of a sentence: in small
/// letters ("permission denied", "no such file or directory").
std::string systemErrorText(int systemError);

} // namespace tonewick::storage

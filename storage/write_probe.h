#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// @brief Why a file cannot be written where the program keeps its own (the settings, the
/// record): asked of the disk itself, in words for the learner.
namespace tonewick::storage {

/// @brief Writes a hidden file of @p bytes in @p folder, flushes it to the disk and removes
/// it: the system's error code of the first step that failed, 0 when all of them went
/// through. A library that only says "it failed" (QSettings, a lock file) is asked this way
/// why.
int writeProblem(const std::filesystem::path& folder, std::size_t bytes);

/// @brief The system's own words for @p systemError, for the middle of a sentence: in small
/// letters ("permission denied", "no such file or directory").
std::string systemErrorText(int systemError);

/// @brief @p systemError of a write as words for the middle of a sentence: "the disk is full",
/// "the disk is read-only", "permission to write there is denied", "the file would grow
/// past the largest size allowed"; any other code as the system says it, in small letters.
std::string writeProblemText(int systemError);

} // namespace tonewick::storage

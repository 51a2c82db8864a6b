#pragma once

#include "loading/io_error.h"
#include "loading/memory_budget.h"

#include <QString>

#include <cstdint>

namespace tonewick::l10n {

/// @brief Error @p error of a file's opening or reading as File > Open tells it: "File not
/// found", "File access denied", ... or "I/O error <number>".
QString ioErrorText(const loading::InOutError& error);

/// @brief "needs 12 MiB and 3 MiB are free"'s two figures: @p needBytes in MiB rounded up,
/// @p freeBytes rounded down, thousands marked.
QString neededMebibytes(std::uint64_t needBytes);
QString freeMebibytes(std::uint64_t freeBytes);

/// @brief Why a file is refused before its script is made, with the figures.
QString scriptTooLargeText(const loading::ScriptTooLarge& refused);

} // namespace tonewick::l10n

#pragma once

#include "progress/record_figures.h"

#include <QString>

#include <atomic>

class QSqlDatabase;

namespace tonewick::progress {

/// @brief The CSV file's first line.
inline const QString kCsvHeader =
    QStringLiteral("time,drill,lesson,position,sent,copied,mark,character_wpm,effective_wpm");

/// @brief Writes every character of the checks in @p query to @p path as CSV (one line per
/// character, in the order they were checked; times in ISO 8601 with the local offset). The
/// file appears whole or not at all. Returns an empty text, or what went wrong; @p cancel
/// set ends the export without a file.
QString exportCsv(QSqlDatabase& db, const ProgressQuery& query, const QString& path,
                  const std::atomic_bool& cancel);

/// @brief One CSV field: quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text);

} // namespace tonewick::progress

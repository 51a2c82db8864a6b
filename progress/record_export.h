#pragma once

#include "progress/record_figures.h"

#include <QString>

#include <atomic>

class QSqlDatabase;

namespace tonewick::progress {

/// @brief The CSV file's first line: the check and its character, both speeds, the
/// recognition drill's reaction time and the sending drill's fist measures (spaces in dits,
/// variations as coefficients of variation).
inline const QString kCsvHeader = QStringLiteral(
    "time,drill,lesson,position,sent,copied,mark,character_wpm,effective_wpm,reaction_ms,"
    "fist_wpm,dah_ratio,weight,element_gap,character_gap,word_gap,dit_cv,dah_cv,"
    "element_gap_cv,character_gap_cv,word_gap_cv,fist_score");

/// @brief Writes every character of the checks in @p query to @p path as CSV (one line per
/// character, in the order they were checked; characters as the Progress window shows them,
/// letters in capitals; times in ISO 8601 with the local offset). A measure a check has not
/// (a reaction time outside recognition, a fist outside sending, no key in time) is an empty
/// field. The file appears whole or not at all. Returns an empty text, or what went wrong;
/// @p cancel set ends the export without a file.
QString exportCsv(QSqlDatabase& db, const ProgressQuery& query, const QString& path,
                  const std::atomic_bool& cancel);

/// @brief One CSV field: quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text);

} // namespace tonewick::progress

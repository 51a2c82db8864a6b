#pragma once

#include <QDate>

#include <vector>

class QSqlDatabase;

namespace tonewick::progress {

/// @brief One day of sending: the checks whose keying was measured and the means of their
/// fist score, speed and spaces (in dits; ideal 1 between elements, 3 between characters, 7
/// between words). A space a check had too little of to measure is left out of its mean; 0
/// when no check of the day measured it.
struct FistDay {
    QDate day;
    int checks = 0;
    double score = 0.0;
    double wpm = 0.0;
    double elementGap = 0.0;
    double characterGap = 0.0;
    double wordGap = 0.0;
};

/// @brief Each day from @p from to @p to (both included) with sending checks whose keying was
/// measured, in date order. A try with nothing keyed (no speed) is no measure of the fist.
std::vector<FistDay> loadFistDays(QSqlDatabase& db, const QDate& from, const QDate& to);

} // namespace tonewick::progress

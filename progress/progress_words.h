#pragma once

#include <QCoreApplication>

namespace tonewick::progress {

/// @brief What the record says of itself (it cannot be opened, a check is held back), made on
/// the record's thread in the language of the run.
class RecordWords {
    Q_DECLARE_TR_FUNCTIONS(ProgressRecord)
};

/// @brief The record's figures in words: the Progress window's text and its charts'
/// descriptions.
class FigureWords {
    Q_DECLARE_TR_FUNCTIONS(ProgressFigures)
};

} // namespace tonewick::progress

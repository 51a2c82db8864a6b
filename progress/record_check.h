#pragma once

#include <QString>

#include <atomic>

namespace tonewick::progress {

/// @brief What reading a record file through from end to end found.
struct FileCheck {
    enum class Outcome { Sound, Damaged, Interrupted };
    Outcome outcome = Outcome::Sound;
    QString detail; ///< what is damaged, in SQLite's words
};

/// @brief Reads every page of the record file at @p path through a connection of its own and
/// checks its structure (SQLite's quick check). It only reads, so it may run on any thread
/// while the record is in use; @p cancel set ends it early as Interrupted.
FileCheck checkRecordFile(const QString& path, const std::atomic_bool& cancel);

} // namespace tonewick::progress

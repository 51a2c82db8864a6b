#pragma once

#include "support/temp_folder.h"

#include "progress/check_record.h"
#include "progress/progress_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <string_view>

namespace tonewick::test {

/// A check of @p sent copied as @p copied, checked as the drills check it.
progress::CheckRecord makeCheck(const QDateTime& time, const QString& drill, std::string_view sent,
                                std::string_view copied, int lesson = 0);

/// Local noon of the given day of June 2026.
QDateTime juneNoon(int day);

/// Every day of 2026 and every drill.
progress::ProgressQuery wholeYear(const QString& drill = {});

/// The number of rows of @p table.
int rowCount(progress::ProgressRecord& record, const QString& table);

/// Every byte of the file at @p path (empty when it can't be read).
QByteArray fileBytes(const QString& path);

/// Twenty days of checks, in a file closed cleanly.
void fillAndClose(const QString& path);

/// Writes garbage over pages 2 to 4 of the file, leaving its header whole.
void overwritePages(const QString& path);

/// A record file in a temporary folder.
struct RecordFile {
    TempFolder folder;
    QString path = QString::fromStdString((folder.path() / "progress.sqlite").string());
};

} // namespace tonewick::test

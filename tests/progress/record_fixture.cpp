#include "record_fixture.h"

#include "copy/copy_check.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tonewick::test {

progress::CheckRecord makeCheck(const QDateTime& time, const QString& drill, std::string_view sent,
                                std::string_view copied, int lesson) {
    return {time, drill, lesson, 20.0, 15.0, copy::checkCopy(sent, copied).marks, {}};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fillAndClose(const QString& path) {
    progress::ProgressRecord writer;
    ASSERT_EQ(writer.open(path), progress::RecordStatus::Open);
    for (int day = 1; day <= 20; ++day) {
        ASSERT_TRUE(
            writer.store(makeCheck(juneNoon(day), progress::kRandomDrill, "paris", "parix")));
    }
}

void overwritePages(const QString& path) {
    std::fstream out(path.toStdString(), std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(4096);
    const std::string garbage(3 * 4096, '\xA5');
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

QDateTime juneNoon(int day) {
    return QDateTime(QDate(2026, 6, day), QTime(12, 0));
}

progress::ProgressQuery wholeYear(const QString& drill) {
    return {QDate(2026, 1, 1), QDate(2026, 12, 31), drill};
}

int rowCount(progress::ProgressRecord& record, const QString& table) {
    QSqlQuery query(record.database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace tonewick::test

#include "record_fixture.h"

#include "progress/copy_alignment.h"

#include <QSqlQuery>

namespace tonewick::test {

progress::CheckRecord makeCheck(const QDateTime& time, const QString& drill, std::string_view sent,
                                std::string_view copied, int lesson) {
    return {time, drill, lesson, 20.0, 15.0, progress::alignCopy(sent, copied)};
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

#include "progress/record_export.h"

#include "progress/progress_words.h"

#include <QDateTime>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

#include <array>

namespace tonewick::progress {

namespace {

const std::array<QString, 4> kMarkNames = {QStringLiteral("right"), QStringLiteral("wrong"),
                                           QStringLiteral("missed"), QStringLiteral("extra")};

QString markName(int mark) {
    return mark >= 0 && mark < static_cast<int>(kMarkNames.size())
               ? kMarkNames[static_cast<std::size_t>(mark)]
               : QString::number(mark);
}

// A character as the Progress window shows it.
QString characterField(const QVariant& byte) {
    const int value = byte.toInt();
    return value == 0 ? QString() : csvField(displayCharacter(static_cast<char>(value)));
}

// A measure the check has, or an empty field.
QString numberField(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toDouble());
}

QSqlQuery selectRows(QSqlDatabase& db, const ProgressQuery& range) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(
        SELECT checks.time_ms, checks.drill, checks.lesson, marks.position, marks.sent,
               marks.copied, marks.mark, checks.character_wpm, checks.effective_wpm,
               r.reaction_ms, f.wpm, f.dah_ratio, f.weight, f.element_gap, f.character_gap,
               f.word_gap, f.dit_cv, f.dah_cv, f.element_gap_cv, f.character_gap_cv,
               f.word_gap_cv, f.score
        FROM checks JOIN marks ON marks.check_id = checks.id
        LEFT JOIN recognition_answers AS r ON r.check_id = checks.id
        LEFT JOIN fist_measures AS f ON f.check_id = checks.id
        WHERE checks.day BETWEEN :from AND :to AND (IFNULL(:drill, '') = '' OR checks.drill = :drill)
        ORDER BY checks.id, marks.position)"));
    query.bindValue(QStringLiteral(":from"), range.from.toJulianDay());
    query.bindValue(QStringLiteral(":to"), range.to.toJulianDay());
    query.bindValue(QStringLiteral(":drill"), range.drill);
    query.exec();
    return query;
}

// The columns after the speeds: the reaction time, then the fist's measures.
constexpr int kFirstMeasure = 9;
constexpr int kColumns = 22;

QString csvLine(const QSqlQuery& row) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(row.value(0).toLongLong());
    QStringList fields{time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs),
                       csvField(row.value(1).toString()),
                       row.value(2).toString(),
                       row.value(3).toString(),
                       characterField(row.value(4)),
                       characterField(row.value(5)),
                       markName(row.value(6).toInt()),
                       QString::number(row.value(7).toDouble()),
                       QString::number(row.value(8).toDouble())};
    for (int column = kFirstMeasure; column < kColumns; ++column) {
        fields << numberField(row.value(column));
    }
    return fields.join(QLatin1Char(','));
}

} // namespace

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString exportCsv(QSqlDatabase& db, const ProgressQuery& query, const QString& path,
                  const std::atomic_bool& cancel) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return file.errorString();
    }
    QSqlQuery rows = selectRows(db, query);
    if (!rows.isActive()) {
        return rows.lastError().text();
    }
    if (cancel.load(std::memory_order_relaxed)) {
        file.cancelWriting();
        return RecordWords::tr("The export was cancelled.");
    }
    QTextStream out(&file);
    out << kCsvHeader << '\n';
    while (rows.next()) {
        if (cancel.load(std::memory_order_relaxed)) {
            file.cancelWriting();
            return RecordWords::tr("The export was cancelled.");
        }
        out << csvLine(rows) << '\n';
    }
    out.flush();
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace tonewick::progress

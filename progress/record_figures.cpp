#include "progress/record_figures.h"

#include "progress/progress_words.h"

#include "copy/capital.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace tonewick::progress {

namespace {

// The counts of a range: its whole years from the yearly counts, the whole months before
// and after them from the monthly counts, the days before and after those from the daily
// ones. Each part is a range of its table's key; an empty part has its end before its start.
// %1 is where the range's drill condition goes.
const char* const kRangeCounts = R"(
    (SELECT sent, copied, count FROM daily_counts WHERE day BETWEEN :from AND :headEnd AND %1
     UNION ALL
     SELECT sent, copied, count FROM daily_counts WHERE day BETWEEN :tailStart AND :to AND %1
     UNION ALL
     SELECT sent, copied, count FROM monthly_counts
     WHERE month BETWEEN :firstMonth AND :monthHeadEnd AND %1
     UNION ALL
     SELECT sent, copied, count FROM monthly_counts
     WHERE month BETWEEN :monthTailStart AND :lastMonth AND %1
     UNION ALL
     SELECT sent, copied, count FROM yearly_counts
     WHERE year BETWEEN :firstYear AND :lastYear AND %1))";
const char* const kDrill = "(IFNULL(:drill, '') = '' OR drill = :drill)";

struct RangeSplit {
    QDate headEnd;   ///< last day counted by day before the whole months
    QDate tailStart; ///< first day counted by day after them
    int firstMonth = 1;
    int monthHeadEnd = 0; ///< last month counted by month before the whole years
    int monthTailStart = 1;
    int lastMonth = 0;
    int firstYear = 1;
    int lastYear = 0; ///< before firstYear: no whole year
};

// Whole months firstMonth..lastMonth (both included) split around the whole years in them.
void splitYears(RangeSplit& parts) {
    const int firstYear = (parts.firstMonth + 11) / 12;
    const int lastYear = (parts.lastMonth + 1) / 12 - 1;
    if (firstYear > lastYear) {
        parts.monthHeadEnd = parts.lastMonth;
        return;
    }
    parts.firstYear = firstYear;
    parts.lastYear = lastYear;
    parts.monthHeadEnd = firstYear * 12 - 1;
    parts.monthTailStart = (lastYear + 1) * 12;
}

RangeSplit split(const ProgressQuery& range) {
    const QDate firstWhole = range.from.day() == 1
                                 ? range.from
                                 : QDate(range.from.year(), range.from.month(), 1).addMonths(1);
    const QDate lastWholeEnd = range.to.addDays(1).day() == 1
                                   ? range.to
                                   : QDate(range.to.year(), range.to.month(), 1).addDays(-1);
    RangeSplit parts;
    if (firstWhole > lastWholeEnd) {
        parts.headEnd = range.to;
        parts.tailStart = range.to.addDays(1);
        return parts;
    }
    parts.headEnd = firstWhole.addDays(-1);
    parts.tailStart = lastWholeEnd.addDays(1);
    parts.firstMonth = monthNumber(firstWhole);
    parts.lastMonth = monthNumber(lastWholeEnd);
    parts.monthTailStart = parts.lastMonth + 1;
    splitYears(parts);
    return parts;
}

QSqlQuery prepared(QSqlDatabase& db, const QString& sql, const ProgressQuery& range) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString source = QString::fromLatin1(kRangeCounts).arg(QString::fromLatin1(kDrill));
    query.prepare(QString(sql)
                      .replace(QStringLiteral("%SOURCE"), source)
                      .replace(QStringLiteral("%DRILL"), QString::fromLatin1(kDrill)));
    const RangeSplit parts = split(range);
    const std::pair<const char*, QVariant> values[] = {
        {":from", range.from.toJulianDay()},
        {":to", range.to.toJulianDay()},
        {":headEnd", parts.headEnd.toJulianDay()},
        {":tailStart", parts.tailStart.toJulianDay()},
        {":firstMonth", parts.firstMonth},
        {":monthHeadEnd", parts.monthHeadEnd},
        {":monthTailStart", parts.monthTailStart},
        {":lastMonth", parts.lastMonth},
        {":firstYear", parts.firstYear},
        {":lastYear", parts.lastYear},
        {":drill", range.drill}};
    // A name the query doesn't use is ignored.
    for (const auto& [name, value] : values) {
        query.bindValue(QString::fromLatin1(name), value);
    }
    query.exec();
    return query;
}

char byteAt(const QSqlQuery& query, int column) {
    return static_cast<char>(query.value(column).toInt());
}

std::vector<CharacterAccuracy> loadCharacters(QSqlDatabase& db, const ProgressQuery& range) {
    auto query = prepared(db, QStringLiteral(R"(
        SELECT sent, SUM(CASE WHEN copied = sent THEN count ELSE 0 END) AS correct,
               SUM(count) AS total
        FROM %SOURCE WHERE sent <> 0
        GROUP BY sent ORDER BY CAST(correct AS REAL) / total, sent)"),
                          range);
    std::vector<CharacterAccuracy> characters;
    while (query.next()) {
        characters.push_back({byteAt(query, 0), query.value(1).toInt(), query.value(2).toInt()});
    }
    return characters;
}

// How often each character was sent comes from the characters' figures, not from SQL a
// second time.
std::vector<Confusion> loadConfusions(QSqlDatabase& db, const ProgressQuery& range,
                                      const std::vector<CharacterAccuracy>& characters) {
    auto query = prepared(db,
                          QStringLiteral(R"(
        SELECT sent, copied, SUM(count) AS n FROM %SOURCE
        WHERE sent <> 0 AND copied <> 0 AND copied <> sent
        GROUP BY sent, copied ORDER BY n DESC, sent, copied LIMIT )") +
                              QString::number(kConfusionsShown),
                          range);
    std::vector<Confusion> confusions;
    while (query.next()) {
        const char sent = byteAt(query, 0);
        const auto total = std::find_if(characters.begin(), characters.end(),
                                        [sent](const auto& c) { return c.character == sent; });
        confusions.push_back({sent, byteAt(query, 1), query.value(2).toInt(),
                              total == characters.end() ? 0 : total->sent});
    }
    return confusions;
}

std::vector<DayFigures> loadDays(QSqlDatabase& db, const ProgressQuery& range) {
    auto query = prepared(db, QStringLiteral(R"(
        SELECT day, SUM(right_count), SUM(sent_count), SUM(extra_count) FROM daily_totals
        WHERE day BETWEEN :from AND :to AND %DRILL
        GROUP BY day ORDER BY day)"),
                          range);
    std::vector<DayFigures> days;
    while (query.next()) {
        days.push_back({QDate::fromJulianDay(query.value(0).toLongLong()), query.value(1).toInt(),
                        query.value(2).toInt(), query.value(3).toInt()});
    }
    return days;
}

} // namespace

ProgressFigures loadFigures(QSqlDatabase& db, const ProgressQuery& query) {
    ProgressFigures figures;
    figures.query = query;
    figures.characters = loadCharacters(db, query);
    figures.confusions = loadConfusions(db, query, figures.characters);
    figures.days = loadDays(db, query);
    return figures;
}

int monthNumber(const QDate& date) {
    return date.year() * 12 + date.month() - 1;
}

QString displayCharacter(char c) {
    return QString(QChar::fromLatin1(copy::toCapital(c)));
}

QString describeConfusion(const Confusion& confusion) {
    //: a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent
    return FigureWords::tr("%1 copied as %2: %3 of %4")
        .arg(displayCharacter(confusion.sent), displayCharacter(confusion.copied))
        .arg(confusion.count)
        .arg(confusion.sentCount);
}

} // namespace tonewick::progress

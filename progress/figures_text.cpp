#include "progress/figures_text.h"

#include <cmath>

namespace tonewick::progress {

namespace {

QString percentText(double percent) {
    return QString::number(std::lround(percent)) + QLatin1Char('%');
}

QString section(const QString& title, const QStringList& lines) {
    return title + QLatin1Char('\n') +
           (lines.isEmpty() ? QStringLiteral("none") : lines.join(QLatin1Char('\n')));
}

QString spaceText(double dits) {
    return dits > 0.0 ? QString::number(dits, 'f', 1) : QStringLiteral("not measured");
}

} // namespace

QStringList characterLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const CharacterAccuracy& c : figures.characters) {
        lines << QStringLiteral("%1: %2 (%3 of %4)")
                     .arg(displayCharacter(c.character), percentText(c.percent()))
                     .arg(c.right)
                     .arg(c.sent);
    }
    return lines;
}

QStringList dayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const DayFigures& day : figures.days) {
        lines << QStringLiteral("%1: %2, %3 characters sent")
                     .arg(day.day.toString(Qt::ISODate), percentText(day.percent()))
                     .arg(day.sent);
    }
    return lines;
}

QStringList sprintDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const SprintDay& day : figures.sprintDays) {
        lines << QStringLiteral("%1: %2 %3, best %4 points, up to %5 WPM")
                     .arg(day.day.toString(Qt::ISODate))
                     .arg(day.attempts)
                     .arg(day.attempts == 1 ? QStringLiteral("sprint") : QStringLiteral("sprints"))
                     .arg(day.bestPoints)
                     .arg(day.topWpm);
    }
    return lines;
}

QStringList recognitionDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const RecognitionDay& day : figures.recognitionDays) {
        const QString median = day.medianMs ? QStringLiteral("median %1 ms").arg(*day.medianMs)
                                            : QStringLiteral("no key in time");
        lines << QStringLiteral("%1: %2 of %3 answers in time, %4")
                     .arg(day.day.toString(Qt::ISODate), percentText(day.inTimePercent()))
                     .arg(day.answers)
                     .arg(median);
    }
    return lines;
}

QStringList fistDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const FistDay& day : figures.fistDays) {
        lines << QStringLiteral("%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits "
                                "(ideal 1 / 3 / 7), %7 %8")
                     .arg(day.day.toString(Qt::ISODate))
                     .arg(std::lround(day.score))
                     .arg(QString::number(day.wpm, 'f', 1))
                     .arg(spaceText(day.elementGap), spaceText(day.characterGap),
                          spaceText(day.wordGap))
                     .arg(day.checks)
                     .arg(day.checks == 1 ? QStringLiteral("check") : QStringLiteral("checks"));
    }
    return lines;
}

QStringList qsoDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const QsoDay& day : figures.qsoDays) {
        QString line = QStringLiteral("%1: %2 %3")
                           .arg(day.day.toString(Qt::ISODate))
                           .arg(day.qsos)
                           .arg(day.qsos == 1 ? QStringLiteral("QSO") : QStringLiteral("QSOs"));
        if (const auto fields = day.fieldsPercent()) {
            line += QStringLiteral(", %1 of the log's fields right").arg(percentText(*fields));
        }
        if (day.copyPercent) {
            line += QStringLiteral(", copy %1").arg(percentText(*day.copyPercent));
        }
        lines << line;
    }
    return lines;
}

QString figuresAsText(const ProgressFigures& figures) {
    QStringList confusions;
    for (const Confusion& confusion : figures.confusions) {
        confusions << describeConfusion(confusion);
    }
    QStringList sections{
        section(QStringLiteral("Accuracy per character, weakest first:"), characterLines(figures)),
        section(QStringLiteral("Most frequent confusions:"), confusions),
        section(QStringLiteral("Per day:"), dayLines(figures))};
    // The drills with figures of their own show them when there are any.
    if (!figures.sprintDays.empty()) {
        sections << section(QStringLiteral("Sprints per day:"), sprintDayLines(figures));
    }
    if (!figures.recognitionDays.empty()) {
        sections << section(QStringLiteral("Recognition per day:"), recognitionDayLines(figures));
    }
    if (!figures.fistDays.empty()) {
        sections << section(QStringLiteral("Sending per day:"), fistDayLines(figures));
    }
    if (!figures.qsoDays.empty()) {
        sections << section(QStringLiteral("QSOs per day:"), qsoDayLines(figures));
    }
    return sections.join(QStringLiteral("\n\n"));
}

} // namespace tonewick::progress

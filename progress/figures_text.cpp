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
        lines << QStringLiteral("%1: %2 of %3 characters")
                     .arg(day.day.toString(Qt::ISODate), percentText(day.percent()))
                     .arg(day.sent);
    }
    return lines;
}

QString figuresAsText(const ProgressFigures& figures) {
    QStringList confusions;
    for (const Confusion& confusion : figures.confusions) {
        confusions << describeConfusion(confusion);
    }
    return QStringList{
        section(QStringLiteral("Accuracy per character, weakest first:"), characterLines(figures)),
        section(QStringLiteral("Most frequent confusions:"), confusions),
        section(QStringLiteral("Per day:"), dayLines(figures))}
        .join(QStringLiteral("\n\n"));
}

} // namespace tonewick::progress

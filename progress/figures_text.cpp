#include "progress/figures_text.h"

#include "l10n/text_locale.h"
#include "progress/progress_words.h"

#include <cmath>

namespace tonewick::progress {

namespace {

QString percentText(double percent) {
    //: a share in per cent, "87%"
    return FigureWords::tr("%1%").arg(l10n::number(static_cast<qint64>(std::lround(percent))));
}

QString section(const QString& title, const QStringList& lines) {
    return title + QLatin1Char('\n') +
           (lines.isEmpty() ? FigureWords::tr("none") : lines.join(QLatin1Char('\n')));
}

QString spaceText(double dits) {
    return dits > 0.0 ? l10n::number(dits, 'f', 1) : FigureWords::tr("not measured");
}

} // namespace

QStringList characterLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const CharacterAccuracy& c : figures.characters) {
        //: a character's accuracy: %2 the share, %3 of the %4 times it was sent were right
        lines << FigureWords::tr("%1: %2 (%3 of %4)")
                     .arg(displayCharacter(c.character), percentText(c.percent()))
                     .arg(c.right)
                     .arg(c.sent);
    }
    return lines;
}

QStringList dayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const DayFigures& day : figures.days) {
        //: a day's copying: %1 the day, %2 the accuracy
        lines << FigureWords::tr("%1: %2, %n characters sent", nullptr, day.sent)
                     .arg(l10n::dateText(day.day), percentText(day.percent()));
    }
    return lines;
}

QStringList sprintDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const SprintDay& day : figures.sprintDays) {
        //: a day's sprints: %1 the day, %2 the best attempt's points, %3 the top speed
        lines << FigureWords::tr("%1: %n sprint(s), best %2 points, up to %3 WPM", nullptr,
                                 day.attempts)
                     .arg(l10n::dateText(day.day))
                     .arg(day.bestPoints)
                     .arg(l10n::number(day.topWpm));
    }
    return lines;
}

QString recognitionDayLine(const RecognitionDay& day) {
    const QString date = l10n::dateText(day.day);
    if (!day.medianMs) {
        //: a day's recognition drill: %1 the day, %2 the share of answers in time
        return FigureWords::tr("%1: %2 of %n answers in time, no key in time", nullptr, day.answers)
            .arg(date, percentText(day.inTimePercent()));
    }
    //: a day's recognition drill: %1 the day, %2 the share of answers in time, %3 the median
    //: reaction time in milliseconds
    return FigureWords::tr("%1: %2 of %n answers in time, median %3 ms", nullptr, day.answers)
        .arg(date, percentText(day.inTimePercent()))
        .arg(*day.medianMs);
}

QStringList recognitionDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const RecognitionDay& day : figures.recognitionDays) {
        lines << recognitionDayLine(day);
    }
    return lines;
}

QStringList fistDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const FistDay& day : figures.fistDays) {
        //: a day's sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the
        //: spaces between elements, characters and words, in dits
        lines << FigureWords::tr("%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits "
                                 "(ideal 1 / 3 / 7), %n check(s)",
                                 nullptr, day.checks)
                     .arg(l10n::dateText(day.day))
                     .arg(std::lround(day.score))
                     .arg(l10n::number(day.wpm, 'f', 1))
                     .arg(spaceText(day.elementGap), spaceText(day.characterGap),
                          spaceText(day.wordGap));
    }
    return lines;
}

namespace {

// A day's QSOs, with what of their logs and copy was right where the record knows it.
QString qsoDayLine(const QsoDay& day) {
    const QString date = l10n::dateText(day.day);
    const std::optional<double> fields = day.fieldsPercent();
    if (fields && day.copyPercent) {
        //: a day's QSOs: %1 the day, %2 the share of the log's fields logged right, %3 the
        //: share of the partner's text copied right
        return FigureWords::tr("%1: %n QSO(s), %2 of the log's fields right, copy %3", nullptr,
                               day.qsos)
            .arg(date, percentText(*fields), percentText(*day.copyPercent));
    }
    if (fields) {
        //: a day's QSOs: %1 the day, %2 the share of the log's fields logged right
        return FigureWords::tr("%1: %n QSO(s), %2 of the log's fields right", nullptr, day.qsos)
            .arg(date, percentText(*fields));
    }
    if (day.copyPercent) {
        //: a day's QSOs: %1 the day, %2 the share of the partner's text copied right
        return FigureWords::tr("%1: %n QSO(s), copy %2", nullptr, day.qsos)
            .arg(date, percentText(*day.copyPercent));
    }
    //: a day's QSOs: %1 the day
    return FigureWords::tr("%1: %n QSO(s)", nullptr, day.qsos).arg(date);
}

} // namespace

QStringList qsoDayLines(const ProgressFigures& figures) {
    QStringList lines;
    for (const QsoDay& day : figures.qsoDays) {
        lines << qsoDayLine(day);
    }
    return lines;
}

QString figuresAsText(const ProgressFigures& figures) {
    QStringList confusions;
    for (const Confusion& confusion : figures.confusions) {
        confusions << describeConfusion(confusion);
    }
    QStringList sections{
        section(FigureWords::tr("Accuracy per character, weakest first:"), characterLines(figures)),
        section(FigureWords::tr("Most frequent confusions:"), confusions),
        section(FigureWords::tr("Per day:"), dayLines(figures))};
    // The drills with figures of their own show them when there are any.
    if (!figures.sprintDays.empty()) {
        sections << section(FigureWords::tr("Sprints per day:"), sprintDayLines(figures));
    }
    if (!figures.recognitionDays.empty()) {
        sections << section(FigureWords::tr("Recognition per day:"), recognitionDayLines(figures));
    }
    if (!figures.fistDays.empty()) {
        sections << section(FigureWords::tr("Sending per day:"), fistDayLines(figures));
    }
    if (!figures.qsoDays.empty()) {
        sections << section(FigureWords::tr("QSOs per day:"), qsoDayLines(figures));
    }
    return sections.join(QStringLiteral("\n\n"));
}

} // namespace tonewick::progress

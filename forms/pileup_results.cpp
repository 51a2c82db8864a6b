#include "forms/pileup_results.h"

#include "copy/copy_check.h"
#include "forms/chart_axes.h"
#include "forms/pileup_setup.h"
#include "loading/encoder_text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <QValueAxis>

#include <algorithm>
#include <chrono>

namespace tonewick::forms {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class PileUpResultWords {
    Q_DECLARE_TR_FUNCTIONS(PileUpWindow)
};

namespace {

constexpr int kBlockMinutes = 5;

QString text(const std::string& encoder) {
    return loading::fromEncoderText(encoder);
}

QString number(qint64 value) {
    return QLocale().toString(value);
}

QString blockName(std::size_t block) {
    return PileUpResultWords::tr("%1-%2 min")
        .arg(block * kBlockMinutes)
        .arg((block + 1) * kBlockMinutes);
}

} // namespace

QString exchangeText(const pileup::ExchangeValues& values) {
    QStringList fields;
    for (const std::string& value : values) {
        fields << text(value);
    }
    return fields.join(QLatin1Char(' '));
}

QString checkMarkText(const pileup::CheckedQso& qso, const pileup::Contest& contest) {
    if (qso.verified()) {
        return PileUpResultWords::tr("verified");
    }
    QStringList marks;
    if (qso.duplicate) {
        marks << PileUpResultWords::tr("duplicate");
    }
    if (qso.notInLog) {
        marks << PileUpResultWords::tr("not in the caller's log");
    }
    if (qso.wrongCall) {
        marks << PileUpResultWords::tr("wrong call: %1 is right").arg(text(qso.trueCall));
    }
    for (const int field : qso.wrongFields) {
        if (field >= 0 && field < static_cast<int>(contest.exchange.size())) {
            //: %1: the field's name as inside a sentence ("zone")
            marks << PileUpResultWords::tr("wrong %1")
                         .arg(fieldWord(contest.exchange[static_cast<std::size_t>(field)].kind));
        }
    }
    return marks.join(QStringLiteral(", "));
}

QString resultHtml(const onair::RunResult& result, const QStringList& best) {
    const pileup::LogCheck& check = result.check;
    QString html =
        PileUpResultWords::tr("<p><b>%1: score %2</b></p>")
            .arg(QString::fromStdString(result.contest.title).toHtmlEscaped(), number(check.score));
    html +=
        PileUpResultWords::tr("<p>QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. "
                              "Multipliers: %5. Ran %6 of its minutes%7.</p>")
            .arg(number(check.rawQsos), number(check.verifiedQsos), number(check.rawPoints),
                 number(check.verifiedPoints), number(check.multipliers),
                 QLocale().toString(
                     std::chrono::duration<double, std::ratio<60>>(result.played).count(), 'f', 1),
                 result.finished
                     ? QString()
                     : PileUpResultWords::tr(" (stopped early: practice, not a best run)"));
    QString busted;
    for (std::size_t i = 0; i < check.qsos.size() && i < result.log.size(); ++i) {
        if (!check.qsos[i].verified()) {
            busted += QStringLiteral("<li>%1 %2: %3</li>")
                          .arg(text(result.log[i].call).toHtmlEscaped(),
                               exchangeText(result.log[i].received).toHtmlEscaped(),
                               checkMarkText(check.qsos[i], result.contest).toHtmlEscaped());
        }
    }
    if (!busted.isEmpty()) {
        html += PileUpResultWords::tr("<p>Not verified:</p>") +
                QStringLiteral("<ul>%1</ul>").arg(busted);
    }
    html += PileUpResultWords::tr("<p><b>Best runs</b> (%1)</p>")
                .arg(QString::fromStdString(result.contest.title).toHtmlEscaped());
    html +=
        best.isEmpty()
            ? PileUpResultWords::tr("<p>none yet</p>")
            : QStringLiteral("<ol><li>%1</li></ol>").arg(best.join(QStringLiteral("</li><li>")));
    return html;
}

QChart* makeRateChart(const std::vector<double>& rates) {
    QChart* chart = titledChart(PileUpResultWords::tr("Rate per five minutes"));
    auto* bars = new QBarSet(PileUpResultWords::tr("QSOs per hour"));
    QStringList blocks;
    double highest = 0.0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        *bars << rates[i];
        blocks << blockName(i);
        highest = std::max(highest, rates[i]);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->setTitleText(PileUpResultWords::tr("Minutes into the run"));
    axis->append(blocks);
    QValueAxis* values =
        valueAxis(PileUpResultWords::tr("QSOs per hour"), highest, QStringLiteral("%d"));
    chart->addAxis(axis, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(axis);
    series->attachAxis(values);
    return chart;
}

QString rateText(const std::vector<double>& rates) {
    QStringList parts;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        parts << PileUpResultWords::tr("%1: %2 an hour")
                     .arg(blockName(i), QLocale().toString(rates[i], 'f', 0));
    }
    return parts.isEmpty() ? PileUpResultWords::tr("No rate: the run was shorter than a block.")
                           : parts.join(QStringLiteral("; "));
}

QString bestRunLine(const progress::BestPileUp& best) {
    return PileUpResultWords::tr("%1: score %2, %3 QSOs verified in %4 min")
        .arg(QLocale().toString(best.time.toLocalTime(), QLocale::ShortFormat), number(best.score),
             number(best.verifiedQsos))
        .arg(best.seconds / 60);
}

progress::PileUpRunRecord runRecord(const onair::RunResult& result, int activity) {
    progress::PileUpRunRecord run;
    run.time =
        QDateTime::fromSecsSinceEpoch(result.startUtc.time_since_epoch().count(), QTimeZone::utc());
    run.contest = QString::fromStdString(result.contest.id);
    run.callsign = text(result.me.call);
    run.seconds = static_cast<int>(result.played.count());
    run.wpm = result.wpm;
    run.activity = activity;
    run.rawQsos = result.check.rawQsos;
    run.verifiedQsos = result.check.verifiedQsos;
    run.rawPoints = result.check.rawPoints;
    run.verifiedPoints = result.check.verifiedPoints;
    run.multipliers = result.check.multipliers;
    run.score = result.check.score;
    run.countsAsBest = result.finished;
    return run;
}

// Only calls the log check could tie to a caller: one not in anyone's log has no truth.
std::optional<progress::CheckRecord> callsCheck(const onair::RunResult& result) {
    std::string sent;
    std::string copied;
    for (std::size_t i = 0; i < result.check.qsos.size() && i < result.log.size(); ++i) {
        const pileup::CheckedQso& qso = result.check.qsos[i];
        if (qso.notInLog || qso.duplicate) {
            continue;
        }
        sent += (sent.empty() ? "" : " ") + (qso.wrongCall ? qso.trueCall : result.log[i].call);
        copied += (copied.empty() ? "" : " ") + result.log[i].call;
    }
    if (sent.empty()) {
        return std::nullopt;
    }
    progress::CheckRecord check;
    check.time = progress::recordTime();
    check.drill = progress::kPileUpDrill;
    check.characterWpm = result.wpm;
    check.effectiveWpm = result.wpm;
    check.chars = copy::checkCopy(sent, copied).marks;
    return check;
}

} // namespace tonewick::forms

#include "forms/qso_results.h"

#include "copy/copy_check.h"
#include "forms/copy_check_view.h"
#include "forms/fist_table.h"
#include "loading/encoder_text.h"

#include <QStringList>

#include <algorithm>

namespace tonewick::forms {

namespace {

using qso::Item;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString shown(const std::string& text) {
    return text.empty() ? QObject::tr("(nothing)") : QString::fromStdString(text);
}

void addLog(const CheckedLog& log, QStringList& html, QStringList& text) {
    html << QStringLiteral("<h3>%1</h3><table border=\"1\" cellpadding=\"3\"><tr><th>%2</th>"
                           "<th>%3</th><th>%4</th><th></th></tr>")
                .arg(escaped(log.whose), QObject::tr("Field"), QObject::tr("Sent"),
                     QObject::tr("You logged"));
    for (const qso::FieldCheck& field : log.fields) {
        const QString verdict = field.right ? QObject::tr("right") : QObject::tr("wrong");
        html << QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(fieldName(field.item), escaped(shown(field.sent)),
                         escaped(shown(field.copied)), verdict);
        //: A log's field checked: "Name: sent BOB, you logged ROB, wrong."
        text << QObject::tr("%1: sent %2, you logged %3, %4.")
                    .arg(fieldName(field.item), shown(field.sent), shown(field.copied), verdict);
    }
    html << QStringLiteral("</table>");
}

void addOvers(const std::vector<SentOver>& overs, QStringList& html, QStringList& text) {
    html << QStringLiteral("<h3>%1</h3>").arg(QObject::tr("What the partner copied of you"));
    for (std::size_t i = 0; i < overs.size(); ++i) {
        const SentOver& over = overs[i];
        const QString title = QObject::tr("Over %1").arg(i + 1);
        if (over.meant.isEmpty()) {
            html << QStringLiteral("<p><b>%1</b>: %2</p>").arg(title, escaped(over.decoded));
            text << QObject::tr("%1, copied as: %2.").arg(title, over.decoded);
            continue;
        }
        const std::string meant = loading::toEncoderText(over.meant);
        const copy::CopyCheck check = copy::checkCopy(meant, loading::toEncoderText(over.decoded));
        html << QStringLiteral("<p><b>%1</b>: %2</p>").arg(title, accuracyText(check))
             << copyCheckHtml(check, meant);
        text << QObject::tr("%1: you meant %2; the partner copied %3. %4 %5")
                    .arg(title, over.meant, over.decoded, accuracyText(check),
                         mistakesText(check, meant));
    }
}

void addPartnersLog(const qso::LogEntry& log, QStringList& html, QStringList& text) {
    QStringList fields{QObject::tr("Call %1").arg(shown(log.call))};
    for (const auto& [item, value] : log.items) {
        fields << QStringLiteral("%1 %2").arg(fieldName(item), QString::fromStdString(value));
    }
    const QString line = QObject::tr("The partner logged you as: %1.").arg(fields.join(", "));
    html << QStringLiteral("<p>%1</p>").arg(escaped(line));
    text << line;
}

void addCopy(const QsoOutcome& outcome, QStringList& html, QStringList& text) {
    html << QStringLiteral("<h3>%1</h3>").arg(QObject::tr("Your copy"));
    if (outcome.copy.trimmed().isEmpty()) {
        html << QStringLiteral("<p>%1</p>").arg(QObject::tr("You wrote no copy."));
        text << QObject::tr("You wrote no copy.");
        return;
    }
    const std::string sent = loading::toEncoderText(outcome.sentOnAir);
    const copy::CopyCheck check = copy::checkCopy(sent, loading::toEncoderText(outcome.copy));
    html << QStringLiteral("<p>%1</p>").arg(accuracyText(check) + uncheckedText(check))
         << copyCheckHtml(check, sent);
    text << QObject::tr("Your copy: %1 %2").arg(accuracyText(check), mistakesText(check, sent));
}

QString oversText(const std::vector<pileup::Transmission>& overs,
                  const std::vector<int>& stations) {
    QStringList texts;
    for (const pileup::Transmission& over : overs) {
        if (std::ranges::find(stations, over.station) != stations.end()) {
            texts << QString::fromStdString(over.text);
        }
    }
    return texts.join(QLatin1Char(' '));
}

std::vector<std::string> textsOf(const std::vector<pileup::Transmission>& overs, int station) {
    std::vector<std::string> texts;
    for (const pileup::Transmission& over : overs) {
        if (over.station == station) {
            texts.push_back(over.text);
        }
    }
    return texts;
}

CheckedLog checkedLog(const QString& whose, const qso::QsoOperator& op, const qso::QsoKind& kind,
                      const std::vector<pileup::Transmission>& onAir, int station,
                      const qso::LogEntry& typed) {
    return {whose, qso::checkLog(qso::toldLog(op, kind, textsOf(onAir, station)), typed)};
}

} // namespace

QsoOutcome partnerOutcome(const qso::QsoPartner& partner,
                          const std::vector<pileup::Transmission>& onAir,
                          const std::vector<QString>& meant, const TypedLogs& typed,
                          const std::optional<sending::FistReport>& fist) {
    QsoOutcome outcome;
    const int station = partner.partnerStation().id();
    outcome.logs.push_back(checkedLog(QObject::tr("Partner"), partner.partner(), partner.kind(),
                                      onAir, station, typed.first));
    for (std::size_t i = 0; i < meant.size() && i < partner.heard().size(); ++i) {
        outcome.overs.push_back({meant[i], loading::fromEncoderText(partner.heard()[i].over.text)});
    }
    qso::LogEntry theirs{partner.learnerCall(), {}};
    for (const auto& [item, copy] : partner.copied()) {
        theirs.items[item] = copy.value;
    }
    outcome.partnersLog = theirs;
    outcome.rstSent = typed.rstSent;
    outcome.fist = fist;
    outcome.keyerWpm = typed.keyerWpm;
    outcome.sentOnAir = oversText(onAir, {station});
    outcome.copy = typed.copy;
    return outcome;
}

QsoOutcome copyOutcome(const qso::CopyQso& qso, const qso::QsoKind& kind,
                       const std::vector<pileup::Transmission>& onAir, const TypedLogs& typed) {
    QsoOutcome outcome;
    outcome.logs.push_back(checkedLog(QObject::tr("First station"), qso.calling, kind, onAir,
                                      qso::kCallingStation, typed.first));
    outcome.logs.push_back(checkedLog(QObject::tr("Second station"), qso.answering, kind, onAir,
                                      qso::kAnsweringStation, typed.second));
    outcome.sentOnAir = oversText(onAir, {qso::kCallingStation, qso::kAnsweringStation});
    outcome.copy = typed.copy;
    outcome.keyerWpm = typed.keyerWpm;
    return outcome;
}

QString fieldName(std::optional<Item> item) {
    if (!item) {
        return QObject::tr("Call");
    }
    switch (*item) {
    case Item::Rst:
        return QObject::tr("RST");
    case Item::Name:
        return QObject::tr("Name");
    case Item::Qth:
    case Item::State:
        return QObject::tr("QTH");
    case Item::Number:
        return QObject::tr("Number");
    case Item::Reference:
        return QObject::tr("Park");
    }
    return {};
}

QsoResultText describeOutcome(const QsoOutcome& outcome) {
    QStringList html;
    QStringList text;
    for (const CheckedLog& log : outcome.logs) {
        addLog(log, html, text);
    }
    if (!outcome.overs.empty()) {
        addOvers(outcome.overs, html, text);
    }
    if (outcome.partnersLog) {
        addPartnersLog(*outcome.partnersLog, html, text);
    }
    if (!outcome.rstSent.trimmed().isEmpty()) {
        const QString line = QObject::tr("You logged your report as sent: %1.")
                                 .arg(outcome.rstSent.trimmed().toUpper());
        html << QStringLiteral("<p>%1</p>").arg(escaped(line));
        text << line;
    }
    if (outcome.fist && outcome.fist->measured()) {
        const QString score = QObject::tr("Fist score %1 of 100").arg(outcome.fist->score);
        const QString fist = fistTableText(*outcome.fist, outcome.keyerWpm);
        html << QStringLiteral("<h3>%1</h3><p>%2</p>").arg(score, escaped(fist));
        text << score + QStringLiteral(". ") + fist;
    }
    addCopy(outcome, html, text);
    return {html.join(QString()), text.join(QLatin1Char(' '))};
}

void scoreOutcome(const QsoOutcome& outcome, progress::QsoRecord& record) {
    std::string meant;
    std::string decoded;
    for (const SentOver& over : outcome.overs) {
        if (!over.meant.isEmpty()) {
            meant += loading::toEncoderText(over.meant) + " ";
            decoded += loading::toEncoderText(over.decoded) + " ";
        }
    }
    if (!meant.empty()) {
        record.sendingPercent = copy::checkCopy(meant, decoded).accuracyPercent();
    }
    if (!outcome.copy.trimmed().isEmpty()) {
        record.copyPercent = copy::checkCopy(loading::toEncoderText(outcome.sentOnAir),
                                             loading::toEncoderText(outcome.copy))
                                 .accuracyPercent();
    }
    for (const CheckedLog& log : outcome.logs) {
        for (const qso::FieldCheck& field : log.fields) {
            ++record.fieldsChecked;
            record.fieldsRight += field.right ? 1 : 0;
        }
    }
    if (outcome.fist && outcome.fist->measured()) {
        record.fistScore = outcome.fist->score;
    }
    record.learnerOvers = static_cast<int>(outcome.overs.size());
}

} // namespace tonewick::forms

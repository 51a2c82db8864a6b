#pragma once

#include "progress/qso_record.h"
#include "qso/field_check.h"
#include "qso/qso_copy.h"
#include "qso/qso_partner.h"
#include "sending/fist_report.h"

#include <QString>

#include <optional>
#include <vector>

namespace tonewick::forms {

/// @brief One of the learner's overs: what the learner meant (empty when it is not known) and
/// what the partner decoded of it.
struct SentOver {
    QString meant;
    QString decoded;
};

/// @brief A log copied, checked field by field, under whose log it is ("Partner").
struct CheckedLog {
    QString whose;
    std::vector<qso::FieldCheck> fields;
};

/// @brief Everything shown after a QSO, in rich text and as sentences for a screen reader.
struct QsoResultText {
    QString html;
    QString text;
};

/// @brief What a QSO left to show: the learner's logs checked, the learner's overs beside what
/// the partner decoded, the partner's log of the learner, the fist, and the learner's copy of
/// what was sent on the air (checked as every copy is).
struct QsoOutcome {
    std::vector<CheckedLog> logs;
    std::vector<SentOver> overs;
    std::optional<qso::LogEntry> partnersLog; ///< what the partner logged of the learner
    QString rstSent;                          ///< the report the learner logged as sent
    std::optional<sending::FistReport> fist;
    double keyerWpm = 0.0;
    QString sentOnAir; ///< every over of the stations, as sent
    QString copy;      ///< the learner's copy
};

/// @brief What the learner wrote: the log's two rows (the second for a QSO to copy), the copy,
/// the report logged as sent, and the keyer's speed.
struct TypedLogs {
    qso::LogEntry first;
    qso::LogEntry second;
    QString copy;
    QString rstSent;
    double keyerWpm = 0.0;
};

/// @brief A QSO with @p partner: its log against what it sent of @p onAir, what it copied of
/// each over beside @p meant, what it logged, the fist, the copy of its overs.
QsoOutcome partnerOutcome(const qso::QsoPartner& partner,
                          const std::vector<pileup::Transmission>& onAir,
                          const std::vector<QString>& meant, const TypedLogs& typed,
                          const std::optional<sending::FistReport>& fist);
/// @brief A QSO to copy, as far as @p onAir went: both stations' logs and the copy of both.
QsoOutcome copyOutcome(const qso::CopyQso& qso, const qso::QsoKind& kind,
                       const std::vector<pileup::Transmission>& onAir, const TypedLogs& typed);

/// @brief The item's name in a log: "RST", "Name", "QTH", "Number", "Park"; "Call" for none.
QString fieldName(std::optional<qso::Item> item);

QsoResultText describeOutcome(const QsoOutcome& outcome);

/// @brief The scores the record keeps: the partner's copy of the learner's meaning (where it
/// is known), the learner's copy, the fields right of the logs, the fist.
void scoreOutcome(const QsoOutcome& outcome, progress::QsoRecord& record);

} // namespace tonewick::forms

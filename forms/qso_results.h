#pragma once

#include "progress/qso_record.h"
#include "qso/field_check.h"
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

/// @brief The item's name in a log: "RST", "Name", "QTH", "Number", "Park"; "Call" for none.
QString fieldName(std::optional<qso::Item> item);

QsoResultText describeOutcome(const QsoOutcome& outcome);

/// @brief The scores the record keeps: the partner's copy of the learner's meaning (where it
/// is known), the learner's copy, the fields right of the logs, the fist.
void scoreOutcome(const QsoOutcome& outcome, progress::QsoRecord& record);

} // namespace tonewick::forms

#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace tonewick::l10n {

/// @brief The locale the program's own texts write numbers, dates and times in: that of the
/// language spoken, or, in English, the C locale, in which every figure reads as it always
/// did ("12.5", "1200"), whatever the desktop's own formats.
QLocale textLocale();

/// @brief Makes @p locale the one of the texts, and the default of every widget (a spin
/// box's decimals), for a language other than English; called when a catalogue is loaded.
void useTextLocale(const QLocale& locale);

/// @brief @p value with its thousands marked, as large figures (megabytes) are written:
/// "19,460" in English, "19.460" in German.
QString groupedNumber(std::uint64_t value);

/// @brief @p value as QString::number writes it, in the text locale ("12.5", "12,5").
QString number(double value, char format = 'g', int precision = 6);
QString number(qint64 value);

/// @brief How a day is written in the program's figures, lists and date boxes, as
/// QDate::toString takes it ("yyyy-MM-dd" in English); the translators choose it.
QString dateFormat();
/// @brief A day as dateFormat() writes it ("2026-03-05" in English).
QString dateText(const QDate& day);
/// @brief A day and a time of day ("2026-03-05 18:30").
QString dateTimeText(const QDateTime& time);
/// @brief A day on a chart's axis: "Mar 5", or "Mar 5 2026" where the year is wanted.
QString chartDayText(const QDate& day, bool withYear);

} // namespace tonewick::l10n

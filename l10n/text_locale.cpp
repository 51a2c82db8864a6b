#include "l10n/text_locale.h"

#include <QCoreApplication>

#include <optional>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class Formats {
    Q_DECLARE_TR_FUNCTIONS(Dates)
};

namespace {

// Set once, at the start, before any other thread reads it.
std::optional<QLocale>& spokenLocale() {
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QLocale textLocale() {
    return spokenLocale().value_or(QLocale::c());
}

void useTextLocale(const QLocale& locale) {
    spokenLocale() = locale;
    QLocale::setDefault(locale);
}

QString groupedNumber(std::uint64_t value) {
    // The C locale writes no separators; English figures always had commas.
    QLocale locale = spokenLocale().value_or(QLocale(QLocale::English, QLocale::UnitedStates));
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qulonglong>(value));
}

QString number(double value, char format, int precision) {
    return textLocale().toString(value, format, precision);
}

QString number(qint64 value) {
    return textLocale().toString(value);
}

QString dateFormat() {
    //: how a day is written in the Progress window's figures, lists and date boxes, as
    //: QDate::toString takes it (dd.MM.yyyy, yyyy/MM/dd)
    return Formats::tr("yyyy-MM-dd");
}

QString dateText(const QDate& day) {
    return textLocale().toString(day, dateFormat());
}

QString dateTimeText(const QDateTime& time) {
    //: how a day and a time are written (a best sprint's), as QDateTime::toString takes it
    return textLocale().toString(time, Formats::tr("yyyy-MM-dd HH:mm"));
}

QString chartDayText(const QDate& day, bool withYear) {
    //: a day on a chart's axis, as QDate::toString takes it: MMM is the month's short name
    return textLocale().toString(day, withYear ? Formats::tr("MMM d yyyy") : Formats::tr("MMM d"));
}

} // namespace tonewick::l10n

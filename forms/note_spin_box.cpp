#include "forms/note_spin_box.h"

#include "l10n/text_locale.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The note number a text starts with: what the user typed, or what textFromValue wrote.
QString leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d*)"));
    return number.match(text).captured(1);
}

} // namespace

double NoteSpinBox::frequencyOf(int note) {
    return 440.0 * std::exp2((note - 69) / 12.0);
}

QString NoteSpinBox::textFromValue(int value) const {
    //: a MIDI note and its frequency
    return tr("%1 \u00b7 %2 Hz").arg(value).arg(tonewick::l10n::number(frequencyOf(value), 'f', 0));
}

int NoteSpinBox::valueFromText(const QString& text) const {
    return leadingNumber(text).toInt();
}

QValidator::State NoteSpinBox::validate(QString& text, int& /*pos*/) const {
    const QString digits = leadingNumber(text);
    if (digits.isEmpty()) {
        return QValidator::Intermediate;
    }
    const int value = digits.toInt();
    if (value > maximum()) {
        return QValidator::Invalid;
    }
    return value >= minimum() ? QValidator::Acceptable : QValidator::Intermediate;
}

#include "forms/group_length_box.h"

#include <QRegularExpression>

#include <algorithm>

GroupLengthBox::GroupLengthBox(QWidget* parent) : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State GroupLengthBox::validate(QString& input, int& /*pos*/) const {
    static const QRegularExpression signedDigits(QStringLiteral("^[+-]?[0-9]*$"));
    if (!signedDigits.match(input).hasMatch()) {
        return QValidator::Invalid;
    }
    bool isNumber = false;
    const int number = input.toInt(&isNumber);
    const bool inRange = isNumber && number >= minimum() && number <= maximum();
    return inRange ? QValidator::Acceptable : QValidator::Intermediate;
}

void GroupLengthBox::fixup(QString& input) const {
    bool isNumber = false;
    const int number = input.toInt(&isNumber);
    const int corrected = isNumber ? std::clamp(number, minimum(), maximum()) : minimum();
    input = QString::number(corrected);
}

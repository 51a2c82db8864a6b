#pragma once

#include <QSpinBox>

/// @brief A spin box of MIDI note numbers that shows each with its frequency in equal
/// temperament ("69 · 440 Hz"); typing the number alone is enough.
class NoteSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    /// @brief The frequency of MIDI note @p note, A above middle C (69) at 440 Hz.
    static double frequencyOf(int note);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

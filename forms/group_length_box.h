#pragma once

#include <QSpinBox>

/// @brief The Random window's group-length box. Any whole number may be typed; when the box
/// loses the focus a number outside the range is brought to the nearer end, and a text that
/// is not a number counts as the minimum.
///
/// A plain spin box refuses keys that would leave its range, so "9" could never be typed
/// into a box of 1 to 7, and "12" would silently become "1".
class GroupLengthBox : public QSpinBox {
    Q_OBJECT
public:
    explicit GroupLengthBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

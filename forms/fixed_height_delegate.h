#pragma once

#include <QStyledItemDelegate>

namespace tonewick::forms {

/// @brief Draws a list's rows as usual, at a fixed row height (the lists' designed item
/// heights).
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
    }

private:
    int rowHeight_;
};

} // namespace tonewick::forms

#include "forms/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace tonewick::forms {

namespace {

// Between a grown control and the edge of what holds it.
constexpr int kEdgeMargin = 8;

QStyle::SubElement textElementOf(const QAbstractButton& button) {
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return QStyle::SE_CheckBoxContents;
    }
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return QStyle::SE_RadioButtonContents;
    }
    return QStyle::SE_PushButtonContents;
}

// The room the style leaves a button's text: inside the bevel, or beside the indicator.
int roomForText(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(textElementOf(button), &option, &button).width();
}

void growToText(QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return;
    }
    const int needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    const int missing = needed - roomForText(button);
    if (missing > 0) {
        // A push button's text keeps the style's margin clear of the bevel.
        const bool pushButton = textElementOf(button) == QStyle::SE_PushButtonContents;
        const int margin = pushButton ? button.style()->pixelMetric(QStyle::PM_ButtonMargin) : 0;
        button.resize(button.width() + missing + margin, button.height());
    }
}

// Grows @p holder so that each child it lays out by hand lies inside it.
void growToHoldChildren(QWidget& holder) {
    int right = holder.width();
    int bottom = holder.height();
    for (QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden()) {
            right = std::max(right, child->geometry().right() + 1 + kEdgeMargin);
            bottom = std::max(bottom, child->geometry().bottom() + 1 + kEdgeMargin);
        }
    }
    holder.resize(right, bottom);
}

} // namespace

void growToText(QLabel& label) {
    if (!label.wordWrap()) {
        label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
    }
}

void fitCaptions(QWidget& window) {
    window.ensurePolished();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        growToText(*label);
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        growToText(*button);
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        growToHoldChildren(*box);
    }
    // Windows with a layout size themselves.
    if (window.layout() == nullptr) {
        growToHoldChildren(window);
    }
}

} // namespace tonewick::forms

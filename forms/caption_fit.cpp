#include "forms/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace tonewick::forms {

namespace {

// Between a grown control and the edge of what holds it.
constexpr int kEdgeMargin = 8;
// Between a control pushed along and the one that pushed it, unless they stood closer.
constexpr int kPushSpacing = 6;
// Controls drawn edge to edge share a pixel or two of border.
constexpr int kSharedBorder = 2;
// Where a control was drawn, kept on it the first time it is fitted: a text that changes
// later is fitted again from the design, not from the last fit.
constexpr char kDesignedGeometry[] = "tonewickDesignedGeometry";

QRect designedGeometry(QWidget& widget) {
    const QVariant kept = widget.property(kDesignedGeometry);
    if (kept.isValid()) {
        return kept.toRect();
    }
    widget.setProperty(kDesignedGeometry, widget.geometry());
    return widget.geometry();
}

QStyle::SubElement textElementOf(const QAbstractButton& button) {
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return QStyle::SE_CheckBoxContents;
    }
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return QStyle::SE_RadioButtonContents;
    }
    return QStyle::SE_PushButtonContents;
}

// The room the style leaves a button of @p width for its text: inside the bevel, or beside
// the indicator.
int roomForText(const QAbstractButton& button, int width) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect.setWidth(width);
    option.text = button.text();
    return button.style()->subElementRect(textElementOf(button), &option, &button).width();
}

int buttonWidth(const QAbstractButton& button, int designedWidth) {
    if (button.text().isEmpty()) {
        return designedWidth;
    }
    const int needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    const int missing = needed - roomForText(button, designedWidth);
    if (missing <= 0) {
        return designedWidth;
    }
    // A push button's text keeps the style's margin clear of the bevel.
    const bool pushButton = textElementOf(button) == QStyle::SE_PushButtonContents;
    return designedWidth + missing +
           (pushButton ? button.style()->pixelMetric(QStyle::PM_ButtonMargin) : 0);
}

// A window, a group box or a plain panel: what the design places controls in. A spin box or a
// combo box places its own parts.
bool holdsControls(const QWidget& widget) {
    const QMetaObject* kind = widget.metaObject();
    return widget.isWindow() || qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
}

// What a layout does not place: the children placed by hand, in the window's design.
std::vector<QWidget*> placedByHand(QWidget& holder) {
    std::vector<QWidget*> children;
    if (holder.layout() != nullptr || !holdsControls(holder)) {
        return children;
    }
    for (QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            children.push_back(child);
        }
    }
    return children;
}

// A caption's width from the design and its text; a box or panel holding controls its own,
// fitted already; anything else as drawn.
int fittedWidth(QWidget& widget, const QRect& designed) {
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && !label->wordWrap()) {
        return std::max(designed.width(), label->sizeHint().width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return buttonWidth(*button, designed.width());
    }
    return placedByHand(widget).empty() ? designed.width() : widget.width();
}

struct Placed {
    QWidget* widget;
    QRect designed;
    int x;
    int width;
};

bool sameRow(const QRect& a, const QRect& b) {
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) >= kSharedBorder;
}

// Left of @p placed on its row, @p other pushes it along when it would now lie over it. A
// hidden control is fitted to its text for when it shows, and pushes nothing.
void pushedBy(Placed& placed, const Placed& other) {
    if (other.widget->isHidden() || placed.widget->isHidden() ||
        !sameRow(other.designed, placed.designed) ||
        other.designed.right() - kSharedBorder >= placed.designed.left()) {
        return;
    }
    const int gap = placed.designed.left() - (other.designed.right() + 1);
    const int otherRight = other.x + other.width;
    if (otherRight + std::min(gap, 0) > placed.x) {
        placed.x = otherRight + std::min(gap, kPushSpacing);
    }
}

// The children of @p holder at their fitted widths, each pushed along by any grown neighbour
// to its left that would cover it; what nothing pushes keeps its designed place.
void placeChildren(QWidget& holder) {
    std::vector<Placed> placed;
    for (QWidget* child : placedByHand(holder)) {
        const QRect designed = designedGeometry(*child);
        placed.push_back({child, designed, designed.x(), fittedWidth(*child, designed)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.designed.x() < b.designed.x();
    });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t before = 0; before < i; ++before) {
            pushedBy(placed[i], placed[before]);
        }
        const QRect& designed = placed[i].designed;
        placed[i].widget->setGeometry(placed[i].x, designed.y(), placed[i].width,
                                      designed.height());
    }
}

// The room @p holder's children take, with the margin.
QSize heldSize(QWidget& holder) {
    QSize size;
    for (QWidget* child : placedByHand(holder)) {
        if (child->isHidden()) {
            continue;
        }
        size = size.expandedTo({child->geometry().right() + 1 + kEdgeMargin,
                                child->geometry().bottom() + 1 + kEdgeMargin});
    }
    return size;
}

// A group box and a window placed by hand hold their children with the margin, as they always
// did; any other panel grows only where a child would stick out of it. A main window's
// central panel grows with the window, which its layout sizes it to.
void growToHold(QWidget& holder, QWidget& window) {
    const QSize held = heldSize(holder);
    const bool withMargin = qobject_cast<QGroupBox*>(&holder) != nullptr || &holder == &window;
    QSize wanted = holder.size().expandedTo(held);
    if (!withMargin) {
        wanted = holder.size();
        for (QWidget* child : placedByHand(holder)) {
            if (child->isHidden()) {
                continue;
            }
            if (child->geometry().right() >= holder.width()) {
                wanted.setWidth(std::max(wanted.width(), held.width()));
            }
            if (child->geometry().bottom() >= holder.height()) {
                wanted.setHeight(std::max(wanted.height(), held.height()));
            }
        }
    }
    const QSize growth = wanted - holder.size();
    auto* main = qobject_cast<QMainWindow*>(&window);
    if (main != nullptr && main->centralWidget() == &holder) {
        main->resize(main->size() + growth.expandedTo({0, 0}));
    } else if (!growth.isNull()) {
        holder.resize(wanted);
    }
}

int depth(const QWidget* widget) {
    int levels = 0;
    for (; widget != nullptr; widget = widget->parentWidget()) {
        ++levels;
    }
    return levels;
}

} // namespace

void growToText(QLabel& label) {
    if (!label.wordWrap()) {
        label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
    }
}

void fitCaptions(QWidget& window) {
    window.ensurePolished();
    // A main window's central panel has its size once the window's layout has placed it.
    if (window.layout() != nullptr) {
        window.layout()->activate();
    }
    std::vector<QWidget*> holders{&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && !placedByHand(*widget).empty()) {
            holders.push_back(widget);
        }
    }
    // The innermost first: a box has its size before its neighbours are placed around it.
    std::stable_sort(holders.begin(), holders.end(),
                     [](const QWidget* a, const QWidget* b) { return depth(a) > depth(b); });
    for (QWidget* holder : holders) {
        placeChildren(*holder);
        growToHold(*holder, window);
    }
}

} // namespace tonewick::forms

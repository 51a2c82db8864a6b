#include "text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

namespace {

int textWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The room a button's style leaves its text: inside the bevel of a push button, beside the
// indicator of a check box or radio button.
int roomForText(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    return button.style()->subElementRect(contents, &option, &button).width();
}

int roomForTitle(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return box.width() - label.left();
}

// The text a caption shows and whether it fits; an empty text when @p widget has none.
struct Caption {
    QString text;
    int needed = 0;
    int room = 0;
};

Caption captionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        if (label->wordWrap()) {
            // A wrapped text needs height, not width.
            return {label->text(), label->heightForWidth(label->width()), label->height()};
        }
        return {label->text(), label->sizeHint().width(), label->width()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return {button->text(), textWidth(*button, button->text()), roomForText(*button)};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return {box->title(), textWidth(*box, box->title()), roomForTitle(*box)};
    }
    return {};
}

QString nameOf(const QWidget& widget) {
    return QStringLiteral("%1/%2").arg(widget.window()->objectName(), widget.objectName());
}

// Where an ancestor (the window included) cuts @p widget off, its name.
QString cutBy(const QWidget& widget, const QWidget& window) {
    QRect rect = widget.rect();
    for (const QWidget* child = &widget; child != &window; child = child->parentWidget()) {
        rect.translate(child->pos());
        const QWidget* parent = child->parentWidget();
        if (!parent->rect().contains(rect)) {
            return parent->objectName();
        }
    }
    return {};
}

} // namespace

namespace {

QStringList clippedShown(QWidget& window) {
    window.ensurePolished();
    QStringList clipped;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const Caption caption = captionOf(*widget);
        if (caption.text.isEmpty() || widget->window() != &window ||
            !widget->isVisibleTo(&window)) {
            continue;
        }
        if (caption.needed > caption.room) {
            clipped.append(QStringLiteral("%1 \"%2\" needs %3 px and has %4")
                               .arg(nameOf(*widget), caption.text)
                               .arg(caption.needed)
                               .arg(caption.room));
        }
        if (const QString cutter = cutBy(*widget, window); !cutter.isEmpty()) {
            clipped.append(QStringLiteral("%1 \"%2\" is cut off by the edge of %3")
                               .arg(nameOf(*widget), caption.text, cutter));
        }
    }
    return clipped;
}

} // namespace

QStringList clippedTexts(QWidget& window) {
    QStringList clipped = clippedShown(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown) {
                continue;
            }
            tabs->setCurrentIndex(page);
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString& line : clippedShown(window)) {
                if (!clipped.contains(line)) {
                    clipped.append(line);
                }
            }
        }
        tabs->setCurrentIndex(shown);
    }
    return clipped;
}

namespace {

constexpr int kSharedBorder = 2;

// Children a layout does not place: those placed by hand, which may come to lie over another.
QList<QWidget*> placedByHand(QWidget& holder) {
    QList<QWidget*> children;
    for (QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(&holder) && holder.layout() == nullptr) {
            children.append(child);
        }
    }
    return children;
}

} // namespace

QStringList coveredControls(QWidget& window) {
    QStringList covered;
    QList<QWidget*> holders{&window};
    holders += window.findChildren<QWidget*>();
    for (QWidget* holder : holders) {
        if (holder->window() != &window) {
            continue;
        }
        const QList<QWidget*> children = placedByHand(*holder);
        for (qsizetype i = 0; i < children.size(); ++i) {
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                // Controls drawn edge to edge share a pixel or two of border by design.
                const QRect both = children[i]->geometry() & children[j]->geometry();
                if (both.width() > kSharedBorder && both.height() > kSharedBorder) {
                    const QRect a = children[i]->geometry();
                    const QRect b = children[j]->geometry();
                    covered << QStringLiteral("%1 (%3,%4 %5x%6) and %2 (%7,%8 %9x%10) lie over "
                                              "one another")
                                   .arg(nameOf(*children[i]), nameOf(*children[j]))
                                   .arg(a.x())
                                   .arg(a.y())
                                   .arg(a.width())
                                   .arg(a.height())
                                   .arg(b.x())
                                   .arg(b.y())
                                   .arg(b.width())
                                   .arg(b.height());
                }
            }
        }
    }
    return covered;
}

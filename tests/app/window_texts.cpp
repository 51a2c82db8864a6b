#include "window_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

QString plain(const QString& text) {
    if (Qt::mightBeRichText(text)) {
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    QString shown = text;
    return shown.replace(QLatin1String("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

class Collector {
public:
    explicit Collector(QList<ShownText>& texts) : texts_(texts) {}

    void add(const QObject& owner, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts_.append({where(owner), plain(text)});
        }
    }

    void addWidget(QWidget& widget);

private:
    static QString where(const QObject& owner) {
        const auto* widget = qobject_cast<const QWidget*>(&owner);
        const QString window = widget != nullptr ? widget->window()->objectName() : QString();
        return QStringLiteral("%1/%2").arg(window, owner.objectName());
    }

    void addCaption(QWidget& widget);
    void addItems(QWidget& widget);
    void addModel(const QAbstractItemView& view);
    void addChart(const QChartView& view);
    void addActions(const QWidget& widget);

    QList<ShownText>& texts_;
};

bool isStandardButton(const QAbstractButton& button) {
    const auto* box = qobject_cast<const QDialogButtonBox*>(button.parentWidget());
    return box != nullptr &&
           box->standardButton(const_cast<QAbstractButton*>(&button)) != QDialogButtonBox::NoButton;
}

void Collector::addCaption(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        add(widget, label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget);
               button != nullptr && !isStandardButton(*button)) {
        add(widget, button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        add(widget, group->title());
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        add(widget, edit->placeholderText());
    } else if (auto* spin = qobject_cast<QSpinBox*>(&widget)) {
        add(widget, spin->prefix() + spin->suffix());
    } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(&widget)) {
        add(widget, decimal->prefix() + decimal->suffix());
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
        add(widget, spin->specialValueText());
    }
}

void Collector::addModel(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    for (int column = 0; column < model->columnCount(); ++column) {
        add(view, model->headerData(column, Qt::Horizontal).toString());
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            add(view, index.data(Qt::DisplayRole).toString());
            add(view, index.data(Qt::ToolTipRole).toString());
        }
    }
}

void Collector::addChart(const QChartView& view) {
    const QChart* chart = view.chart();
    if (chart == nullptr) {
        return;
    }
    add(view, chart->title());
    for (const QAbstractAxis* axis : chart->axes()) {
        add(view, axis->titleText());
    }
    for (const QAbstractSeries* series : chart->series()) {
        add(view, series->name());
    }
}

void Collector::addItems(QWidget& widget) {
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        for (int item = 0; item < combo->count(); ++item) {
            add(widget, combo->itemText(item));
        }
    } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            add(widget, tabs->tabText(tab));
            add(widget, tabs->tabToolTip(tab));
        }
    } else if (auto* chart = qobject_cast<QChartView*>(&widget)) {
        addChart(*chart);
    } else if (auto* text = qobject_cast<QTextEdit*>(&widget); text && text->isReadOnly()) {
        add(widget, text->toPlainText());
    } else if (auto* plainText = qobject_cast<QPlainTextEdit*>(&widget);
               plainText && plainText->isReadOnly()) {
        add(widget, plainText->toPlainText());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(&widget);
               view != nullptr && qobject_cast<QComboBox*>(widget.parentWidget()) == nullptr) {
        addModel(*view);
    }
}

void Collector::addActions(const QWidget& widget) {
    for (const QAction* action : widget.actions()) {
        add(widget, action->text());
        if (action->toolTip() != plain(action->text())) {
            add(widget, action->toolTip());
        }
        add(widget, action->statusTip());
    }
}

void Collector::addWidget(QWidget& widget) {
    if (widget.property(kTextIsData).toBool()) {
        return;
    }
    if (widget.isWindow()) {
        add(widget, widget.windowTitle());
    }
    add(widget, widget.toolTip());
    add(widget, widget.statusTip());
    add(widget, widget.whatsThis());
    add(widget, widget.accessibleName());
    add(widget, widget.accessibleDescription());
    addCaption(widget);
    addItems(widget);
    addActions(widget);
}

// A widget inside one marked as data holds data too (a combo box's list, a view's editor);
// the buttons Qt puts in a tab bar to scroll it have Qt's own words.
bool leftOut(const QWidget& widget, const QWidget& window) {
    if (qobject_cast<const QTabBar*>(widget.parentWidget()) != nullptr) {
        return true;
    }
    for (const QWidget* at = &widget; at != nullptr && at != &window; at = at->parentWidget()) {
        if (at->property(kTextIsData).toBool()) {
            return true;
        }
    }
    return false;
}

} // namespace

QList<ShownText> shownTexts(QWidget& window) {
    QList<ShownText> texts;
    Collector collector(texts);
    collector.addWidget(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && !leftOut(*widget, window)) {
            collector.addWidget(*widget);
        }
    }
    // The menus' commands, which belong to the menus rather than to the window's widgets.
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        collector.add(*menu, menu->title());
    }
    return texts;
}

QList<ShownText> dialogTexts(QWidget& dialog) {
    QList<ShownText> texts;
    Collector collector(texts);
    collector.add(dialog, dialog.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        collector.add(dialog, box->text());
        collector.add(dialog, box->informativeText());
    }
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        for (const QString& filter : files->nameFilters()) {
            collector.add(dialog, filter);
        }
    }
    return texts;
}

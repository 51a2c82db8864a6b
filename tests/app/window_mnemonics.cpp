#include "window_mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

std::optional<QChar> mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return std::nullopt;
}

QMap<QChar, QStringList> mnemonicsOf(QWidget& window) {
    QMap<QChar, QStringList> owners;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window)) {
            continue;
        }
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            text = label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            text = group->title();
        }
        if (const auto letter = mnemonic(text)) {
            owners[*letter] << text;
        }
    }
    return owners;
}

QStringList sharedMnemonics(const QString& where, const QMap<QChar, QStringList>& owners) {
    QStringList shared;
    for (auto owner = owners.begin(); owner != owners.end(); ++owner) {
        if (owner.value().size() > 1) {
            shared << QStringLiteral("%1: Alt+%2 is %3")
                          .arg(where, owner.key().toUpper(),
                               owner.value().join(QStringLiteral(" and ")));
        }
    }
    return shared;
}

QStringList menuMnemonics(QMenuBar& bar) {
    QMap<QChar, QStringList> menus;
    QStringList shared;
    for (QAction* action : bar.actions()) {
        if (const auto letter = mnemonic(action->text())) {
            menus[*letter] << action->text();
        }
        if (QMenu* menu = action->menu()) {
            QMap<QChar, QStringList> items;
            for (QAction* item : menu->actions()) {
                if (const auto letter = mnemonic(item->text())) {
                    items[*letter] << item->text();
                }
            }
            shared += sharedMnemonics(menu->title(), items);
        }
    }
    return shared + sharedMnemonics(QStringLiteral("menu bar"), menus);
}

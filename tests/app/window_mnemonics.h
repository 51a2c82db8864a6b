#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QMenuBar;
class QWidget;

// The letter after a lone "&", in small letters.
std::optional<QChar> mnemonic(const QString& text);

// Captions that carry a mnemonic in @p window, by their letter: buttons, labels with a buddy,
// group boxes, shown or to be shown with the window.
QMap<QChar, QStringList> mnemonicsOf(QWidget& window);

// One line for each letter two captions share, said as being in @p where.
QStringList sharedMnemonics(const QString& where, const QMap<QChar, QStringList>& owners);

// The letters the menus of @p bar share, and those the items of one menu share.
QStringList menuMnemonics(QMenuBar& bar);

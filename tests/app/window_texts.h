#pragma once

#include <QList>
#include <QString>

class QWidget;

// A text a user reads or hears from a window, and where it is shown.
struct ShownText {
    QString where; // the window and the widget, by their object names
    QString text;  // as shown: rich text as plain text, a mnemonic's "&" left out
};

// The dynamic property of a widget whose texts are data (file names, port names, what the
// user typed): set in its .ui file or by its window, it keeps them out of the texts below.
inline constexpr char kTextIsData[] = "textIsData";

// Every text @p window shows or says: its title, each widget's caption, items, headers, tab
// names, placeholder, prefix and suffix, tooltip, status tip and What's This, accessible name
// and description, read-only views' contents, charts' titles, axes and series, the commands
// of its menus. Not the standard buttons' texts (Qt's catalogue has them), nor the contents of
// what the user edits, nor the texts of widgets marked with kTextIsData.
QList<ShownText> shownTexts(QWidget& window);

// What a message box or a dialog of Qt's own shows that the program gave it: title, text,
// informative text, file patterns.
QList<ShownText> dialogTexts(QWidget& dialog);

#pragma once

#include <QStringList>

class QTemporaryDir;

// The font folders of the font packages a fresh machine gets from the set-up script: the
// windows must read whole with these and nothing else.
QStringList freshMachineFontFolders();

// The folder of the fonts Japanese and Chinese windows are read in (fonts-noto-cjk, which the
// package recommends).
QString cjkFontFolder();

// Makes the application see only the fonts in @p fontFolders, with the system's usual rules, by
// a font configuration of its own in @p folder. Before the application object is made.
void useOnlyFonts(const QStringList& fontFolders, const QTemporaryDir& folder);

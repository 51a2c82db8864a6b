#pragma once

#include <QList>

class QAction;
class QDialog;
class QWidget;
struct MainWindowFixture;

// A window of the program's own: Qt's boxes and dialogs (messages, progress, file choosers)
// and popups lay themselves out and are Qt's to translate.
bool isOwnWindow(const QWidget& window);

// The commands of a menu bar or menu, those of its submenus included, but for the one that
// ends the program.
QList<QAction*> commandsOf(const QList<QAction*>& actions);

// Shows the main window, triggers every command of its menu (the dialogs they open go to a
// ModalWatcher the caller keeps) and then shows every window of the program: what a test of
// every window walks. Returns the program's windows, shown.
QList<QWidget*> openEveryWindow(MainWindowFixture& fixture);

#include "window_walk.h"

#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

bool isOwnWindow(const QWidget& window) {
    const QString className = QString::fromLatin1(window.metaObject()->className());
    return !className.startsWith(QLatin1Char('Q')) && window.windowType() != Qt::Popup &&
           window.windowType() != Qt::ToolTip;
}

namespace {

// By its role or its name: its text may be in any language.
bool endsTheProgram(const QAction& action) {
    const QString name = action.objectName();
    return action.menuRole() == QAction::QuitRole ||
           name.startsWith(QLatin1String("Exit"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("Quit"), Qt::CaseInsensitive);
}

} // namespace

QList<QAction*> commandsOf(const QList<QAction*>& actions) {
    QList<QAction*> commands;
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu()) {
            commands += commandsOf(menu->actions());
        } else if (!action->isSeparator() && !endsTheProgram(*action)) {
            commands.append(action);
        }
    }
    return commands;
}

QList<QWidget*> openEveryWindow(MainWindowFixture& fixture) {
    fixture.form1->show();
    if (!QTest::qWaitForWindowExposed(fixture.form1)) {
        return {};
    }
    for (QAction* command : commandsOf(fixture.form1->menuBar()->actions())) {
        command->trigger();
        QCoreApplication::processEvents();
    }
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isOwnWindow(*window)) {
            window->show();
            if (QTest::qWaitForWindowExposed(window)) {
                windows.append(window);
            }
        }
    }
    return windows;
}

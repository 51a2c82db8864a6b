#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "test_main.h"
#include "window_mnemonics.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <set>

namespace {

QString describe(const QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("nothing");
    }
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromLatin1(widget->metaObject()->className()));
}

// What a screen reader says for the control: its own name, or its label's.
QString spokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// The controls of @p window that Tab should reach: shown, enabled, taking the focus by Tab.
std::set<QWidget*> tabStops(QWidget& window) {
    std::set<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && widget->isVisibleTo(&window) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->focusProxy() == nullptr) {
            stops.insert(widget);
        }
    }
    return stops;
}

// An unchecked radio button is reached by the arrow keys from the checked one of its group.
bool reachedByArrows(QWidget* widget, const std::set<QWidget*>& visited) {
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if (radio == nullptr || radio->isChecked()) {
        return false;
    }
    return std::ranges::any_of(visited, [radio](QWidget* other) {
        auto* sibling = qobject_cast<QRadioButton*>(other);
        return sibling != nullptr && sibling->parentWidget() == radio->parentWidget();
    });
}

// Tab from the control that has the focus, round the window and back to it. Every control
// on the way has a name a screen reader says, and Tab reaches every control that takes it.
// A read-only view steps through its links before it lets the focus go.
QStringList walkByTab(QWidget& window, const QString& where) {
    const std::set<QWidget*> stops = tabStops(window);
    if (QApplication::focusWidget() == nullptr ||
        QApplication::focusWidget()->window() != &window) {
        QTest::keyClick(&window, Qt::Key_Tab);
    }
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr || first->window() != &window) {
        return {QStringLiteral("%1: nothing takes the focus").arg(where)};
    }
    QStringList problems;
    std::set<QWidget*> visited;
    QWidget* current = first;
    const int most = 20 * static_cast<int>(stops.size()) + 20;
    bool left = false; // a date's box takes Tab from one of its parts to the next
    int presses = 0;
    do {
        if (visited.insert(current).second && spokenName(current).isEmpty()) {
            problems
                << QStringLiteral("%1: %2 has no accessible name").arg(where, describe(current));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == nullptr || current->window() != &window) {
            return problems << QStringLiteral("%1: Tab left the window for %2")
                                   .arg(where, describe(current));
        }
        left = left || current != first;
    } while (!(left && current == first) && ++presses < most);
    if (current != first) {
        problems << QStringLiteral("%1: Tab never came back to %2, held at %3")
                        .arg(where, describe(first), describe(current));
    }
    for (QWidget* stop : stops) {
        if (!visited.contains(stop) && !reachedByArrows(stop, visited)) {
            problems << QStringLiteral("%1: Tab never reaches %2").arg(where, describe(stop));
        }
    }
    return problems + sharedMnemonics(where, mnemonicsOf(window));
}

void showActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    [&] {
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }();
}

bool isOwnDialog(const QDialog& dialog) {
    // Qt's own boxes (files, messages) are Qt's to make accessible.
    return !QString::fromLatin1(dialog.metaObject()->className()).startsWith(QLatin1Char('Q'));
}

} // namespace

// Every window by keyboard and screen reader: each window of the program's one list, and
// each dialog its menu opens, walked by Tab; what is reached has a name a screen reader
// says, no two captions share a mnemonic, and Escape closes what is not the main window.
class KeyboardAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyWindowByTabAndEscape() {
        MainWindowFixture fixture;
        showActive(*fixture.form1);
        QStringList problems = menuMnemonics(*fixture.form1->menuBar());
        for (const auto& entry : fixture.windows->all()) {
            QWidget& window = *entry.window;
            if (!entry.menuCommand.isEmpty()) {
                fixture.form1->findChild<QAction*>(entry.menuCommand)->trigger();
            }
            showActive(window);
            problems += walkByTab(window, entry.name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            const bool main = &window == fixture.form1;
            if (window.isVisible() == !main) {
                problems << QStringLiteral("%1: Escape %2 it")
                                .arg(entry.name, main ? QStringLiteral("closed")
                                                      : QStringLiteral("did not close"));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The dialogs the menu opens (Settings, MIDI-Device, Export spoken set), walked while they
    // are open.
    void everyDialogByTabAndEscape() {
        MainWindowFixture fixture;
        showActive(*fixture.form1);
        QStringList problems;
        QStringList walked;
        ModalWatcher dialogs([&](QDialog& dialog) {
            if (isOwnDialog(dialog) && !walked.contains(dialog.objectName())) {
                walked << dialog.objectName();
                showActive(dialog);
                problems += walkByTab(dialog, dialog.objectName());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                if (dialog.isVisible() || dialog.result() != QDialog::Rejected) {
                    problems << dialog.objectName() + QStringLiteral(": Escape did not cancel it");
                }
            }
            dialog.reject();
        });
        for (const char* command : {"Settings1", "MIDIDevice1", "SpokenSet1"}) {
            fixture.form1->findChild<QAction*>(QLatin1String(command))->trigger();
        }
        QCOMPARE(walked,
                 (QStringList{QStringLiteral("SettingsDialog"), QStringLiteral("OutputDialog"),
                              QStringLiteral("SpokenSetDialog")}));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

TONEWICK_WIDGET_TEST_MAIN(KeyboardAccessTest)

#include "keyboard_access_test.moc"

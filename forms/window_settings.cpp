#include "forms/window_settings.h"

#include "app/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <utility>

namespace tonewick::forms {

namespace {

using NamedWindow = std::pair<QString, QWidget*>;

std::array<NamedWindow, 4> namedWindows(const Windows& windows) {
    return {NamedWindow{QStringLiteral("Form1"), &windows.form1},
            NamedWindow{QStringLiteral("Form2"), &windows.form2},
            NamedWindow{QStringLiteral("Form3"), &windows.form3},
            NamedWindow{QStringLiteral("Form4"), &windows.form4}};
}

// A place kept from a screen that is gone (another monitor, another resolution) would put
// the window out of reach; its title bar must be on a screen now.
bool isOnAScreen(const QPoint& place) {
    constexpr int kTitleBarReach = 20;
    const QPoint titleBar = place + QPoint(kTitleBarReach, kTitleBarReach / 2);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(titleBar)) {
            return true;
        }
    }
    return false;
}

} // namespace

void restoreWindows(const settings::UserSettings& settings, const Windows& windows) {
    windows.form1.applyUserSettings(settings);
    windows.form2.restoreFolderAndFilter(settings.loadFileFolder, settings.loadFileFilter);
    windows.form4.restoreChoices(settings.randomClass, settings.randomLength);
    for (const auto& [name, window] : namedWindows(windows)) {
        const auto place = settings.windowPositions.constFind(name);
        if (place != settings.windowPositions.constEnd() && isOnAScreen(*place)) {
            window->move(*place);
        }
    }
}

settings::UserSettings currentSettings(const Windows& windows) {
    settings::UserSettings settings = windows.form1.userSettings();
    settings.loadFileFolder = windows.form2.directory();
    settings.loadFileFilter = windows.form2.filterIndex();
    settings.randomClass = windows.form4.classIndex();
    settings.randomLength = windows.form4.groupLength();
    settings.windowPositions.clear();
    for (const auto& [name, window] : namedWindows(windows)) {
        settings.windowPositions.insert(name, window->pos());
    }
    return settings;
}

} // namespace tonewick::forms

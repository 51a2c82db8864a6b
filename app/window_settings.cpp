#include "app/window_settings.h"

#include "app/Unit1.h"
#include "app/program_windows.h"
#include "forms/Unit2.h"
#include "forms/Unit4.h"
#include "forms/sending_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace tonewick::app {

namespace {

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

void restoreWindows(const settings::UserSettings& settings, const ProgramWindows& windows) {
    windows.form1().applyUserSettings(settings);
    windows.form2().restoreFolderAndFilter(settings.loadFileFolder, settings.loadFileFilter);
    windows.form4().restoreChoices(settings.randomClass, settings.randomLength);
    windows.sending().setMidiInput(settings.sendingMidiInput);
    for (const auto& [name, window] : windows.named()) {
        const auto place = settings.windowPositions.constFind(name);
        if (place != settings.windowPositions.constEnd() && isOnAScreen(*place)) {
            window->move(*place);
        }
    }
}

settings::UserSettings currentSettings(const ProgramWindows& windows) {
    settings::UserSettings settings = windows.form1().userSettings();
    settings.loadFileFolder = windows.form2().directory();
    settings.loadFileFilter = windows.form2().filterIndex();
    settings.randomClass = windows.form4().classIndex();
    settings.randomLength = windows.form4().groupLength();
    settings.sendingMidiInput = windows.sending().midiInput();
    settings.windowPositions.clear();
    for (const auto& [name, window] : windows.named()) {
        settings.windowPositions.insert(name, window->pos());
    }
    return settings;
}

} // namespace tonewick::app

#pragma once

#include "app/export_runner.h"
#include "forms/file_load_progress.h"
#include "loading/file_loader.h"
#include "playback/playback_engine.h"
#include "session/playback_session.h"
#include "settings/user_settings.h"

#include "ui_Unit1.h"

#include <QMainWindow>

class QLineEdit;
class QPushButton;
class QSlider;

/// @brief The main window: the file-name box, Play, Stop, the speed slider and the menu that
/// reaches every other window. Its scripts and speed go through the playback session; the
/// output, the sound and the player's errors through the playback engine.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(tonewick::playback::PlaybackEngine& engine, tonewick::session::PlaybackSession& session,
           QWidget* parent = nullptr);

    /// @brief Read File: loads the file Edit1 names into a new script on a worker thread, with
    /// progress and Cancel for a long load. Only a load that succeeds replaces the script:
    /// it goes to the player at once, from its first byte, and Play is enabled. A load that
    /// fails shows its error and changes nothing. Ignored while a load runs.
    void Button3Click();
    /// @brief True while a Read File runs.
    bool isLoadingFile() const { return fileLoader_.isLoading(); }

    /// @brief Play: the session's script, handed to the player if it changed since the last
    /// hand-over, at the slider's tick length. Works whether or not Play is enabled.
    void Button4Click();
    /// @brief Stop: pauses the player.
    void Button5Click();

    /// @brief Loads file @p name as Read File does (a dropped file, the file named on the
    /// command line).
    void openFile(const QString& name);
    /// @brief Exports the current script (the file last loaded, or the drill last heard) to
    /// @p target at the slider's speed, on a worker thread; the type follows the extension.
    void exportTo(const QString& target);
    tonewick::app::ExportRunner& exportRunner() { return exportRunner_; }

    QLineEdit* Edit1() const { return ui.Edit1; }
    QPushButton* Button4() const { return ui.Button4; }
    QSlider* TrackBar1() const { return ui.TrackBar1; }
    /// @brief The Load File, Keyboard and Random windows the menu commands show.
    void setWindows(QWidget* form2, QWidget* form3, QWidget* form4);
    /// @brief The Lessons window "&Lessons" shows.
    void setLessonsWindow(QWidget* lessons) { lessons_ = lessons; }
    /// @brief The Progress window "&Progress" shows.
    void setProgressWindow(QWidget* window) { progressWindow_ = window; }
    void setSendingWindow(QWidget* window) { sendingWindow_ = window; }
    /// @brief The Sprint and Recognition windows "Sprint" and "Recognition" show.
    void setDrillWindows(QWidget* sprint, QWidget* recognition) {
        sprint_ = sprint;
        recognition_ = recognition;
    }

    /// @brief The user's settings as this window has them now, the slider's tick included.
    tonewick::settings::UserSettings userSettings() const;
    /// @brief Puts @p settings in use: the slider, the sound and level (from the next note)
    /// and the effective speed (from the next script).
    void applyUserSettings(const tonewick::settings::UserSettings& settings);

signals:
    /// @brief The user chose other settings (Settings, MIDI-Device): time to keep them.
    void userSettingsChanged();
    /// @brief A Read File started or ended.
    void fileLoadingChanged(bool loading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void applyDesignFonts();
    void connectCommands();
    void connectEngine();

    void TrackBar1Change(int position);
    void MIDI1Click();
    void FM1Click();
    void Open1Click();
    void Export1Click();
    void Typing1Click();
    void Random1Click();
    void Lessons1Click();
    void Progress1Click();
    void Sending1Click();
    void Sprint1Click();
    void Recognition1Click();
    void MIDIDevice1Click();
    void Settings1Click();
    void previewSound(const tonewick::settings::UserSettings& chosen);
    void AboutTonewick21Click();
    void Acknowledges1Click();
    void Label1MouseDown();
    void Label1MouseUp();

    void connectFileLoader();
    void connectExportRunner();
    void fileLoaded();

    void showSpeed();
    void showPlayerError(const QString& message);

    Ui::TForm1 ui;
    tonewick::playback::PlaybackEngine& engine_;
    tonewick::session::PlaybackSession& session_;
    tonewick::loading::FileLoader fileLoader_;
    tonewick::forms::FileLoadProgress fileLoadProgress_;
    tonewick::app::ExportRunner exportRunner_;
    tonewick::settings::UserSettings settings_;
    QWidget* form2_ = nullptr;
    QWidget* form3_ = nullptr;
    QWidget* form4_ = nullptr;
    QWidget* lessons_ = nullptr;
    QWidget* progressWindow_ = nullptr;
    QWidget* sendingWindow_ = nullptr;
    QWidget* sprint_ = nullptr;
    QWidget* recognition_ = nullptr;
};

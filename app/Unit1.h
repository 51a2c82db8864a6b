#pragma once

#include "app/export_runner.h"
#include "forms/file_load_progress.h"
#include "export/spoken_set_job.h"
#include "loading/file_loader.h"
#include "playback/playback_engine.h"
#include "session/playback_session.h"
#include "settings/user_settings.h"

#include "ui_Unit1.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class QSettings;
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
    /// @brief Exports @p job (a drill window's last run) to @p target with the sound, level
    /// and speed in use, as exportTo() does.
    void exportJob(const QString& target, tonewick::exporter::ExportJob job);
    /// @brief Exports the spoken set @p request asks for to @p target on the export runner's
    /// worker (the items read and said there), with the level and band in use.
    /// @throws tonewick::exporter::ExportError when @p target cannot hold a voice.
    void exportSpokenSet(const QString& target, tonewick::exporter::SpokenSetRequest request);
    /// @brief Where "Export spoken set..." keeps its choices.
    void setChoicesFile(std::shared_ptr<QSettings> file) { choicesFile_ = std::move(file); }
    tonewick::app::ExportRunner& exportRunner() { return exportRunner_; }

    QLineEdit* Edit1() const { return ui.Edit1; }
    QPushButton* Button4() const { return ui.Button4; }
    QPushButton* Button5() const { return ui.Button5; }
    QSlider* TrackBar1() const { return ui.TrackBar1; }
    /// @brief The menu command named @p command ("Open1", "Typing1", "Lessons1", ...) shows
    /// @p window, in place of any it showed before.
    /// @throws std::invalid_argument when the menu has no command of that name.
    void setMenuWindow(const QString& command, QWidget* window);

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
    void Export1Click();
    void SpokenSet1Click();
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
    QString exportDescription() const;

    void showSpeed();
    void showPlayerError(const QString& message);

    Ui::TForm1 ui;
    tonewick::playback::PlaybackEngine& engine_;
    tonewick::session::PlaybackSession& session_;
    tonewick::loading::FileLoader fileLoader_;
    tonewick::forms::FileLoadProgress fileLoadProgress_;
    tonewick::app::ExportRunner exportRunner_;
    tonewick::settings::UserSettings settings_;
    /// @brief The script of the last file loaded and the file's name, for what Export says.
    struct LoadedFile {
        tonewick::morse::SharedScript script;
        QString name;
    };
    LoadedFile loaded_;
    std::shared_ptr<QSettings> choicesFile_;
    QString loadingName_;
    // The window each menu command shows; the commands are the menu's own.
    QHash<QAction*, QWidget*> menuWindows_;
};

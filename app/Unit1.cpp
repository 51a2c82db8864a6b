#include "app/Unit1.h"

#include "app/about_texts.h"
#include "app/file_drop.h"
#include "forms/caption_fit.h"
#include "forms/command.h"
#include "forms/design_fonts.h"
#include "forms/error_display.h"
#include "forms/export_dialog.h"
#include "forms/output_dialog.h"
#include "forms/settings_dialog.h"
#include "forms/speed_text.h"
#include "forms/spoken_set_dialog.h"
#include "playback/output_catalog.h"
#include "limits/limits.h"
#include "playback/output_listing.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>

#include <stdexcept>

namespace {

// The author's name, as pressed on the caption: a name, in every language.
const QString kLabel1Pressed = QStringLiteral("Quillex");

void showWindow(QWidget* window) {
    // The window pointers start as null and are filled in by the setters, so a menu command chosen
    // before that does nothing.
    if (window == nullptr) {
        return;
    }
    window->show();
    // show() does nothing for a window that is already visible, so raising and activating are what
    // bring it forward from behind another.
    window->raise();
    window->activateWindow();
}

} // namespace

TForm1::TForm1(tonewick::playback::PlaybackEngine& engine,
               tonewick::session::PlaybackSession& session, QWidget* parent)
    : QMainWindow(parent), engine_(engine), session_(session),
      fileLoadProgress_(fileLoader_, this, tr("Load File")), exportRunner_(this) {
    ui.setupUi(this);
    ui.TrackBar1->setRange(tonewick::settings::limits::tickMs.low,
                           tonewick::settings::limits::tickMs.high);
    ui.TrackBar1->setValue(tonewick::settings::limits::tickMs.initial);
    // Window descriptions keep no place for a top-level window; the main window opens at its
    // designed place.
    move(251, 104);
    applyDesignFonts();
    ui.Label1->installEventFilter(this);
    connectCommands();
    connectEngine();
    connectFileLoader();
    connectExportRunner();
    setAcceptDrops(true);
    session_.setTickMs(ui.TrackBar1->value());
    showSpeed();
}

// The two labels get their own values after the window has its own, and the captions are fitted
// last, when the fonts are final.
void TForm1::applyDesignFonts() {
    tonewick::forms::applyDesignFont(*this, 11);
    tonewick::forms::applyDesignFont(*ui.Label1, 21);
    tonewick::forms::applyDesignFont(*ui.Label5, 35);
    tonewick::forms::fitCaptions(*this);
}

void TForm1::connectCommands() {
    using tonewick::forms::command;
    connect(ui.Button3, &QPushButton::clicked, this, command(this, &TForm1::Button3Click));
    connect(ui.Button4, &QPushButton::clicked, this, command(this, &TForm1::Button4Click));
    connect(ui.Button5, &QPushButton::clicked, this, command(this, &TForm1::Button5Click));
    connect(ui.TrackBar1, &QSlider::valueChanged, this, command(this, &TForm1::TrackBar1Change));
    connect(ui.Export1, &QAction::triggered, this, command(this, &TForm1::Export1Click));
    connect(ui.SpokenSet1, &QAction::triggered, this, command(this, &TForm1::SpokenSet1Click));
    connect(ui.MIDI1, &QAction::triggered, this, command(this, &TForm1::MIDI1Click));
    connect(ui.FM1, &QAction::triggered, this, command(this, &TForm1::FM1Click));
    connect(ui.MIDIDevice1, &QAction::triggered, this, command(this, &TForm1::MIDIDevice1Click));
    connect(ui.Settings1, &QAction::triggered, this, command(this, &TForm1::Settings1Click));
    connect(ui.AboutTonewick21, &QAction::triggered, this,
            command(this, &TForm1::AboutTonewick21Click));
    connect(ui.Acknowledges1, &QAction::triggered, this,
            command(this, &TForm1::Acknowledges1Click));
}

void TForm1::connectEngine() {
    // With Qt's default connection type, an error emitted on another thread is queued to the
    // window's thread, where a message may be shown.
    connect(&engine_, &tonewick::playback::PlaybackEngine::errorOccurred, this,
            &TForm1::showPlayerError);
    // TrackBar1Change() sets the session's tick and leaves the label alone; the label is redrawn
    // when the session answers with speedChanged.
    connect(&session_, &tonewick::session::PlaybackSession::speedChanged, this, &TForm1::showSpeed);
}

void TForm1::connectFileLoader() {
    using tonewick::loading::FileLoader;
    connect(&fileLoader_, &FileLoader::loaded, this, &TForm1::fileLoaded);
    connect(&fileLoader_, &FileLoader::failed, this,
            [this](const QString& message) { tonewick::forms::showError(message, this); });
    // Signal to signal: listeners can follow a load through the window without knowing the loader.
    connect(&fileLoader_, &FileLoader::loadingChanged, this, &TForm1::fileLoadingChanged);
}

void TForm1::connectExportRunner() {
    using tonewick::app::ExportRunner;
    connect(&exportRunner_, &ExportRunner::failed, this,
            [this](const QString& message) { tonewick::forms::showError(message, this); });
    connect(&exportRunner_, &ExportRunner::runningChanged, ui.Export1, [this](bool running) {
        ui.Export1->setEnabled(!running);
        ui.SpokenSet1->setEnabled(!running);
    });
}

void TForm1::setMenuWindow(const QString& command, QWidget* window) {
    auto* action = findChild<QAction*>(command);
    if (action == nullptr) {
        throw std::invalid_argument("The menu has no command " + command.toStdString() + ".");
    }
    if (!menuWindows_.contains(action)) {
        connect(action, &QAction::triggered, this,
                [this, action] { showWindow(menuWindows_.value(action)); });
    }
    menuWindows_.insert(action, window);
}

void TForm1::Button3Click() {
    // The file is opened, read and encoded on a worker thread; the new script is built
    // there, aside, so the one loaded before stays whole until the new one is complete.
    if (fileLoader_.start(ui.Edit1->text(), session_.spacing())) {
        loadingName_ = ui.Edit1->text();
    }
}

// The name goes through Edit1, so the box shows what is being loaded and the export dialog later
// starts from the same name.
void TForm1::openFile(const QString& name) {
    ui.Edit1->setText(name);
    Button3Click();
}

// The player gets the new script now, from its first byte: a script that was playing goes
// on with the new one, and the next Play starts it from its beginning.
void TForm1::fileLoaded() {
    session_.adoptScript(fileLoader_.takeScript());
    loaded_ = {session_.script(), loadingName_};
    ui.Button4->setEnabled(true);
}

void TForm1::Button4Click() {
    session_.play();
}

void TForm1::Button5Click() {
    session_.stop();
}

// The position is the tick length in milliseconds itself, without conversion, so a higher position
// means slower code.
void TForm1::TrackBar1Change(int position) {
    session_.setTickMs(position);
}

void TForm1::showSpeed() {
    ui.Label6->setText(tonewick::forms::speedText(session_.tickMs(), session_.spacing()));
    // A longer language's read-out grows its label, and what it would cover moves along.
    tonewick::forms::fitCaptions(*this);
}

// settings_ is not updated when the slider moves, so the copy takes its tick from the slider. If a
// tick of 60 was applied and the slider then went to 50, both within its range, the result says 50
// while settings_ still says 60.
tonewick::settings::UserSettings TForm1::userSettings() const {
    tonewick::settings::UserSettings settings = settings_;
    settings.tickMs = ui.TrackBar1->value();
    return settings;
}

// Does not emit userSettingsChanged; callers do that when the settings should be kept.
void TForm1::applyUserSettings(const tonewick::settings::UserSettings& settings) {
    settings_ = settings;
    // A tick outside the slider's range is clamped, and userSettings() then reports the clamped
    // value. If the slider already stands at this value no signal follows, and the session keeps
    // the tick it has.
    ui.TrackBar1->setValue(settings.tickMs);
    engine_.setSound(settings.sound);
    engine_.setOutputLevel(settings.synthLevelDb);
    session_.setFarnsworthWpm(settings.effectiveWpm);
}

// Both items check themselves even when already checked, unlike a plain checkable action.
void TForm1::MIDI1Click() {
    // setChecked() does not emit triggered, so neither handler can set off the other.
    ui.MIDI1->setChecked(true);
    ui.FM1->setChecked(false);
}

void TForm1::FM1Click() {
    ui.FM1->setChecked(true);
    ui.MIDI1->setChecked(false);
}

void TForm1::Export1Click() {
    if (const auto script = session_.script(); !script || script->empty()) {
        throw std::runtime_error(
            tr("There is nothing to export yet: open a text file or play a drill first")
                .toStdString());
    }
    const QString target =
        tonewick::forms::askExportTarget(this, ui.Edit1->text(), exportDescription());
    if (!target.isEmpty()) {
        exportTo(target);
    }
}

// The session's script is the loaded file's until a drill or a key plays another.
QString TForm1::exportDescription() const {
    if (loaded_.script && loaded_.script == session_.script()) {
        return tr("the loaded file %1").arg(QFileInfo(loaded_.name).fileName());
    }
    return tr("the Morse heard last");
}

// The script goes to the worker as the player gets it: shared, never changed, so the window
// may load or play another meanwhile.
void TForm1::exportTo(const QString& target) {
    tonewick::exporter::ExportJob job;
    job.description = exportDescription();
    job.timeline = tonewick::exporter::scriptTimeline(session_.script(), ui.TrackBar1->value());
    exportJob(target, std::move(job));
}

void TForm1::exportJob(const QString& target, tonewick::exporter::ExportJob job) {
    exportRunner_.start(target, std::move(job),
                        tonewick::app::windowExportSettings(ui.TrackBar1->value(), settings_.sound,
                                                            settings_.synthLevelDb));
}

// The dialog asks what the set holds, the save dialog where it goes; the items are read and
// said on the export's worker, never here.
void TForm1::SpokenSet1Click() {
    tonewick::forms::SpokenSetDialog dialog(settings_, session_.characterWpm(), choicesFile_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const tonewick::exporter::SpokenSetRequest request = dialog.chosen();
    const QString target = tonewick::forms::askExportTarget(
        this, dialog.suggestedTarget(), tonewick::exporter::spokenSetDescription(request));
    if (!target.isEmpty()) {
        exportSpokenSet(target, request);
    }
}

void TForm1::exportSpokenSet(const QString& target, tonewick::exporter::SpokenSetRequest request) {
    tonewick::exporter::checkSpokenSetTarget(target);
    tonewick::exporter::SpokenSetExport set = tonewick::exporter::spokenSetExport(
        std::move(request), tonewick::app::windowExportSettings(
                                ui.TrackBar1->value(), settings_.sound, settings_.synthLevelDb));
    exportRunner_.start(target, std::move(set.job), set.settings);
}

void TForm1::MIDIDevice1Click() {
    // Listed on another thread: a JACK server slow to answer must not freeze the window.
    tonewick::forms::OutputDialog dialog(tonewick::playback::listOutputsInBackground(),
                                         engine_.outputName(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (const auto choice = dialog.changedChoice()) {
        engine_.selectOutput(*choice);
        settings_.outputName = QString::fromStdString(choice->displayName);
        emit userSettingsChanged();
    } else if (const auto again = dialog.choiceInUse()) {
        engine_.selectOutput(*again); // opened anew only when it has failed
    }
}

void TForm1::Settings1Click() {
    // The built-in synthesizer is recognised by its display name, compared with the name of the
    // output in use.
    const bool builtIn =
        engine_.outputName() ==
        QString::fromStdString(tonewick::playback::builtInSynthesizer().displayName);
    tonewick::forms::SettingsDialog dialog(userSettings(), ui.TrackBar1->value(), builtIn, this);
    connect(&dialog, &tonewick::forms::SettingsDialog::applied, this,
            [this](const tonewick::settings::UserSettings& chosen) {
                // Applied before the signal goes out, because a listener that reads userSettings()
                // must find the new values.
                applyUserSettings(chosen);
                emit userSettingsChanged();
            });
    connect(&dialog, &tonewick::forms::SettingsDialog::previewRequested, this,
            &TForm1::previewSound);
    // Blocks until the dialog closes, so both connections have to be made before it. The result is
    // not needed: choices arrive through the applied signal.
    dialog.exec();
    // A preview after the last Apply, or before a Cancel, leaves its sound behind.
    engine_.setSound(settings_.sound);
    // previewSound() never writes to settings_, so these are the values last applied.
    engine_.setOutputLevel(settings_.synthLevelDb);
}

// The preview plays a script of its own; the session's script stays, and the next Play
// hands it over again, from its start.
void TForm1::previewSound(const tonewick::settings::UserSettings& chosen) {
    // Sound and level are set before the script is handed over, so that the preview is played with
    // them.
    engine_.setSound(chosen.sound);
    engine_.setOutputLevel(chosen.synthLevelDb);
    tonewick::settings::UserSettings atThisSpeed = chosen;
    // The preview plays at the slider's speed, so its gaps are worked out for that tick and not
    // for the one inside the chosen settings.
    atThisSpeed.tickMs = ui.TrackBar1->value();
    session_.playScript(std::make_shared<const std::string>(
        tonewick::morse::encodeTextToScript("PARIS", tonewick::settings::gapSpacing(atThisSpeed))));
}

void TForm1::AboutTonewick21Click() {
    QMessageBox::about(this,
                       tr("About %1").arg(QString::fromLatin1(tonewick::forms::kApplicationTitle)),
                       tonewick::app::aboutText(engine_.outputName()));
}

void TForm1::Acknowledges1Click() {
    QMessageBox::about(this, tr("Acknowledges"), tonewick::app::acknowledgementsText());
}

void TForm1::showPlayerError(const QString& message) {
    tonewick::forms::showError(message, this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.Label1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a double-click arrives as this event and not as MouseButtonPress;
        // without this case the caption would not change for it.
        case QEvent::MouseButtonDblClick:
            Label1MouseDown();
            break;
        case QEvent::MouseButtonRelease:
            Label1MouseUp();
            break;
        default:
            break;
        }
    }
    // The event is only observed here and goes on to the base class, so the label still gets its
    // normal handling.
    return QMainWindow::eventFilter(watched, event);
}

// A drag that is not accepted here brings no drop, so data without a usable file is refused while
// still over the window.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!tonewick::app::droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString name = tonewick::app::droppedFile(event->mimeData());
    if (!name.isEmpty()) {
        event->acceptProposedAction();
        openFile(name);
    }
}

void TForm1::Label1MouseDown() {
    ui.Label1->setText(kLabel1Pressed);
}
void TForm1::Label1MouseUp() {
    ui.Label1->setText(tr("Amateur Radio Free Software"));
}

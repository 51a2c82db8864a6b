#include "forms/pileup_window.h"

#include "course/seeded_draw.h"
#include "forms/command.h"
#include "forms/midi_input_box.h"
#include "forms/pileup_results.h"
#include "forms/window_keys.h"
#include "keying/keying_service.h"
#include "l10n/table_words.h"
#include "loading/encoder_text.h"
#include "logger_link/logger_link.h"
#include "pileup/caller_file.h"
#include "session/playback_session.h"

#include <QApplication>
#include <QChart>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

using tonewick::settings::CallerSourceKind;

namespace {

namespace pileup = tonewick::pileup;

// The fields the window has for a contest's exchange, besides the call.
constexpr int kExchangeEdits = 3;

std::shared_ptr<const pileup::PileUpData> readData(const std::vector<std::string>& folders) {
    return std::make_shared<const pileup::PileUpData>(pileup::loadPileUpData(folders));
}

// What the learner is told of a callers' file read: its name, and what it left out.
QString fileReadText(const pileup::CallerFile& file) {
    const QString skipped =
        file.skippedLines > 0
            ? PileUpWindow::tr(" (%n lines left out: no call or no whole QSO on them)", "",
                               file.skippedLines)
            : QString();
    const QString capped =
        file.capped ? PileUpWindow::tr(" Only its first stations are kept.") : QString();
    const int count = static_cast<int>(file.calls.size() + file.stations.size());
    return PileUpWindow::tr("%n stations read%1.%2", "", count).arg(skipped, capped);
}

pileup::ContestStage stageOf(int index) {
    return static_cast<pileup::ContestStage>(std::clamp(index, 0, 2));
}

} // namespace

PileUpWindow::PileUpWindow(tonewick::session::PlaybackSession& session,
                           tonewick::keying::KeyingService& keying, PileUpResources resources,
                           std::shared_ptr<QSettings> settings, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), keying_(keying),
      resources_(std::move(resources)), settings_(std::move(settings)),
      setupForm_((ui.setupUi(this), ui)), callerProgress_(callerReader_, this, tr("Pile-up")),
      loggerKeyer_(
          [this](std::uint64_t id) { link_->keyed(id); },
          [this](const tonewick::logger_link::LinkState& state) { showLoggerState(state); }) {
    ui.logTable->setColumnCount(6);
    ui.logTable->setHorizontalHeaderLabels(
        {tr("#"), tr("UTC"), tr("Call"), tr("Sent"), tr("Received"), tr("Check")});
    ui.keysLabel->setText(
        tr("F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, "
           "F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU "
           "and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and "
           "Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape "
           "stops what is being sent, then the run."));
    ui.midiBox->addItem(tr("None"), QString());
    setupForm_.show(tonewick::settings::readPileUpSettings(*settings_));
    link_ = std::make_unique<tonewick::logger_link::LoggerLink>(loggerKeyer_, *this);
    connectControls();
    connectCallerReader();
    stabilize();
    loadData();
}

// The run ends first: its stations and keyer go before the link and the session's users.
PileUpWindow::~PileUpWindow() {
    qApp->removeEventFilter(this);
    run_.reset();
    loggerKeyer_.follow(nullptr);
    link_.reset();
    dataWatcher_.waitForFinished();
    exportWatcher_.waitForFinished();
    loggerLogWatcher_.waitForFinished();
}

void PileUpWindow::loadData() {
    connect(&dataWatcher_, &QFutureWatcherBase::finished, this, &PileUpWindow::dataLoaded);
    dataWatcher_.setFuture(QtConcurrent::run(readData, resources_.dataFolders));
    ui.setupMessageLabel->setText(tr("Reading the contests\u2026"));
}

void PileUpWindow::dataLoaded() {
    data_ = dataWatcher_.result();
    setupForm_.setContests(data_->contests);
    setupForm_.show(tonewick::settings::readPileUpSettings(*settings_));
    setupForm_.showOwnFields(&data_->prefixes);
    QStringList problems;
    for (const tonewick::callsigns::RowProblem& problem : data_->problems) {
        problems << tonewick::l10n::rowProblemText(problem);
    }
    ui.setupMessageLabel->setText(problems.join(QLatin1Char('\n')));
    stabilize();
    emit bestRunsWanted(setupForm_.read().contest);
}

void PileUpWindow::connectControls() {
    using tonewick::forms::command;
    connect(ui.startButton, &QPushButton::clicked, this, command(this, &PileUpWindow::startRun));
    connect(ui.stopButton, &QPushButton::clicked, this, command(this, &PileUpWindow::stopRun));
    connect(ui.exportButton, &QPushButton::clicked, this,
            command(this, &PileUpWindow::chooseExportFile));
    connect(ui.checkLogButton, &QPushButton::clicked, this,
            command(this, &PileUpWindow::chooseLoggerLog));
    connect(&loggerLogWatcher_, &QFutureWatcherBase::finished, this, &PileUpWindow::loggerLogRead);
    connect(ui.sourceFileButton, &QPushButton::clicked, this,
            command(this, &PileUpWindow::chooseCallerFile));
    connect(ui.contestBox, &QComboBox::currentIndexChanged, this, [this] {
        setupForm_.showOwnFields(data_ ? &data_->prefixes : nullptr);
        rememberSetup();
        emit bestRunsWanted(setupForm_.read().contest);
    });
    connect(ui.myCallEdit, &QLineEdit::editingFinished, this, [this] {
        setupForm_.showOwnFields(data_ ? &data_->prefixes : nullptr);
        rememberSetup();
    });
    for (auto* box : {ui.sourceBox, ui.keyBox, ui.filterBox, ui.qrnBox, ui.qrmBox, ui.stageBox}) {
        connect(box, &QComboBox::activated, this, [this] {
            rememberSetup();
            stabilize();
        });
    }
    for (auto* check : {ui.noiseBox, ui.qsbBox, ui.flutterBox, ui.lidsBox, ui.reverseBox}) {
        connect(check, &QCheckBox::toggled, this, [this] { rememberSetup(); });
    }
    for (auto* check : {ui.loggerBox, ui.networkBox}) {
        connect(check, &QCheckBox::toggled, this, [this] {
            rememberSetup();
            applyLogger();
        });
    }
    for (auto* spin :
         {ui.speedBox, ui.pitchBox, ui.activityBox, ui.minutesBox, ui.snrBox, ui.portBox}) {
        connect(spin, &QSpinBox::editingFinished, this, [this] { rememberSetup(); });
    }
    connect(ui.portBox, &QSpinBox::editingFinished, this, [this] { applyLogger(); });
    for (auto* edit : {ui.myExchangeEdit1, ui.myExchangeEdit2, ui.myExchangeEdit3}) {
        connect(edit, &QLineEdit::editingFinished, this, [this] { rememberSetup(); });
    }
    connect(ui.midiBox, &QComboBox::activated, this,
            [this] { keying_.setMidiInput(ui.midiBox->currentData().toString()); });
    connect(&keying_, &tonewick::keying::KeyingService::midiInputsLooking, this,
            [this] { ui.midiStatusLabel->setText(tonewick::forms::midiInputsLookingText()); });
    connect(&keying_, &tonewick::keying::KeyingService::midiInputsFound, this,
            [this](const QList<tonewick::keying::MidiInputChoice>& sources, const QString& jackPort,
                   const QString& error) {
                tonewick::forms::showMidiInputs(*ui.midiBox, sources, keying_.midiInput());
                ui.midiStatusLabel->setText(tonewick::forms::midiInputsStatus(jackPort, error));
            });
    for (int i = 0; i < fieldCount(); ++i) {
        connect(field(i), &QLineEdit::textEdited, this,
                [this, i](const QString& text) { fieldEdited(i, text); });
        tonewick::forms::keepMnemonicsOutOf(*field(i));
    }
    connect(&exportWatcher_, &QFutureWatcherBase::finished, this, [this] {
        const QString error = exportWatcher_.result();
        tell(error.isEmpty()
                 ? tr("The log is written to %1.").arg(exportPath_)
                 : tr("The log could not be written to %1: %2").arg(exportPath_, error));
        emit logExported(exportPath_, error);
    });
    tonewick::forms::closeOnEscape(*this, [this] {
        if (callerReader_.isLoading()) {
            callerReader_.cancel();
            return true;
        }
        if (!runRunning()) {
            return false;
        }
        if (!run_->abortMessage()) {
            stopRun();
        }
        return true;
    });
    ui.startButton->setAutoDefault(true);
}

void PileUpWindow::connectCallerReader() {
    using tonewick::loading::FileLoader;
    connect(&callerReader_, &FileLoader::loaded, this, [this] {
        tonewick::forms::runCommand(
            [this] { begin(pileup::parseCallerFileText(callerReader_.takeScript())); }, this);
    });
    connect(&callerReader_, &FileLoader::failed, this, [this](const QString& message) {
        tell(message);
        stabilize();
    });
    connect(&callerReader_, &FileLoader::cancelled, this, [this] {
        tell(tr("Reading the callers' file was cancelled."));
        stabilize();
    });
}

void PileUpWindow::rememberSetup() {
    tonewick::settings::writePileUpSettings(*settings_, setupForm_.read());
}

void PileUpWindow::stabilize() {
    const bool running = runRunning();
    const bool reading = callerReader_.isLoading();
    const bool idle = !running && !reading;
    ui.setupTab->setEnabled(idle);
    ui.startButton->setEnabled(idle && dataReady());
    ui.stopButton->setEnabled(running);
    ui.exportButton->setEnabled(idle && lastResult_ && !lastResult_->log.empty());
    ui.checkLogButton->setEnabled(idle && lastResult_ && !loggerLogWatcher_.isRunning());
    for (int i = 0; i < fieldCount(); ++i) {
        field(i)->setEnabled(running);
    }
    const auto source = static_cast<CallerSourceKind>(ui.sourceBox->currentIndex());
    ui.sourceFileButton->setEnabled(source != CallerSourceKind::Generated);
    const auto setup = setupForm_.read();
    const QString file = source == CallerSourceKind::ContestLog ? setup.logFile : setup.listFile;
    ui.sourceFileLabel->setText(source == CallerSourceKind::Generated ? QString()
                                                                      : QFileInfo(file).fileName());
}

void PileUpWindow::tell(const QString& message) {
    ui.messageLabel->setText(message);
}

void PileUpWindow::chooseCallerFile() {
    const auto setup = setupForm_.read();
    const bool log = setup.source == CallerSourceKind::ContestLog;
    const QString path = QFileDialog::getOpenFileName(
        this, log ? tr("Contest log") : tr("Callsign list"), log ? setup.logFile : setup.listFile,
        log ? tr("Cabrillo logs (*.log *.cbr *.txt);;All files (*)")
            : tr("Callsign lists (*.txt *.scp);;All files (*)"));
    if (!path.isEmpty()) {
        setCallerFile(path);
    }
}

void PileUpWindow::setCallerFile(const QString& path) {
    auto setup = setupForm_.read();
    (setup.source == CallerSourceKind::ContestLog ? setup.logFile : setup.listFile) = path;
    tonewick::settings::writePileUpSettings(*settings_, setup);
    setupForm_.show(setup);
    setupForm_.showOwnFields(data_ ? &data_->prefixes : nullptr);
    stabilize();
}

// A callers' file is read on a worker, as File > Open reads a file; the run begins when it
// has been read. Generated callers need no file.
void PileUpWindow::startRun() {
    if (runRunning() || callerReader_.isLoading() || !dataReady()) {
        return;
    }
    rememberSetup();
    if (const QString problem = setupForm_.problem(); !problem.isEmpty()) {
        tell(problem);
        return;
    }
    const auto setup = setupForm_.read();
    if (setup.source == CallerSourceKind::Generated) {
        begin(std::nullopt);
        return;
    }
    const bool log = setup.source == CallerSourceKind::ContestLog;
    const QString path = log ? setup.logFile : setup.listFile;
    const auto kind =
        log ? pileup::CallerFileKind::ContestLog : pileup::CallerFileKind::CallsignList;
    tell({});
    callerReader_.start(
        path, [kind](const std::string& name, const tonewick::loading::LoadProgress& keepGoing) {
            const auto file = pileup::readCallerFile(kind, name, keepGoing);
            return file ? std::optional(pileup::callerFileText(*file)) : std::nullopt;
        });
    stabilize();
}

std::unique_ptr<pileup::CallerSource>
PileUpWindow::callerSource(const pileup::ExchangeDraw& draw, std::optional<pileup::CallerFile> file,
                           std::uint64_t seed) {
    if (!file) {
        return std::make_unique<pileup::GeneratedCallers>(draw, seed);
    }
    if (!file->stations.empty()) {
        auto logged = std::make_unique<pileup::LoggedCallers>(draw, file->stations, seed);
        return logged->size() > 0 ? std::move(logged) : nullptr;
    }
    auto listed = std::make_unique<pileup::ListedCallers>(draw, file->calls, seed);
    return listed->size() > 0 ? std::move(listed) : nullptr;
}

tonewick::onair::RunSetup PileUpWindow::runSetup() const {
    const auto setup = setupForm_.read();
    tonewick::onair::RunSetup run;
    run.pileUp.contest = *setupForm_.contest();
    run.pileUp.me = setupForm_.myStation();
    run.pileUp.learnerWpm = setup.wpm;
    run.pileUp.activity = setup.activity;
    run.pileUp.lids = setup.lids;
    run.pileUp.qsb = setup.qsb;
    run.pileUp.flutter = setup.flutter;
    run.pileUp.seed = tonewick::course::freshSeed();
    run.data = data_;
    run.receiver = {double(setup.pitchHz), 0, setup.filterHz};
    run.band = {setup.noise, setup.snrDb, setup.filterHz, tonewick::band::Fading::Off,
                setup.qrn,   setup.qrm};
    run.keyer = {static_cast<tonewick::sending::KeyerMode>(setup.keyerMode), double(setup.wpm),
                 setup.reversed};
    run.length = std::chrono::minutes(setup.minutes);
    return run;
}

void PileUpWindow::begin(std::optional<pileup::CallerFile> file) {
    tonewick::onair::RunSetup setup = runSetup();
    const pileup::ExchangeDraw draw(setup.pileUp.contest, data_, setup.pileUp.me,
                                    stageOf(setupForm_.read().stage));
    const QString told = file ? fileReadText(*file) : QString();
    auto callers = callerSource(draw, std::move(file), setup.pileUp.seed);
    if (!callers) {
        tell(tr("The file holds no station that may call in %1.")
                 .arg(QString::fromStdString(setup.pileUp.contest.title)));
        stabilize();
        return;
    }
    tell(told);
    lastActivity_ = setupForm_.read().activity;
    run_ = std::make_unique<tonewick::onair::PileUpRun>(session_, keying_, std::move(setup),
                                                        std::move(callers), resources_.sound);
    connectRun();
    loggerKeyer_.follow(run_.get());
    ui.logTable->setRowCount(0);
    ui.airView->clear();
    showFields();
    qApp->installEventFilter(this);
    run_->start();
    stabilize();
    ui.tabs->setCurrentWidget(ui.runTab);
    field(0)->setFocus();
}

void PileUpWindow::connectRun() {
    using tonewick::onair::PileUpRun;
    connect(run_.get(), &PileUpRun::statusChanged, this, &PileUpWindow::showStatus);
    connect(run_.get(), &PileUpRun::sent, this, &PileUpWindow::showSent);
    connect(run_.get(), &PileUpRun::logged, this, &PileUpWindow::addLogRow);
    connect(run_.get(), &PileUpRun::loggerTextKeyed, this,
            [this](std::uint64_t id) { link_->keyed(id); });
    connect(run_.get(), &PileUpRun::ended, this, &PileUpWindow::runFinished);
}

void PileUpWindow::stopRun() {
    if (runRunning()) {
        run_->stop();
    }
}

void PileUpWindow::runFinished(const tonewick::onair::RunResult& result) {
    qApp->removeEventFilter(this);
    releaseHeldKeys();
    lastResult_ = result;
    showResult();
    stabilize();
    emit runEnded(result, lastActivity_);
    tell(tr("The run is over: %1 QSOs logged, %2 verified, score %3.")
             .arg(result.check.rawQsos)
             .arg(result.check.verifiedQsos)
             .arg(QLocale().toString(result.check.score)));
    ui.tabs->setCurrentWidget(ui.resultTab);
    ui.resultView->setFocus();
}

void PileUpWindow::showBestRuns(const QString& contest, const QStringList& lines) {
    bestContest_ = contest;
    bestLines_ = lines;
    if (lastResult_ && QString::fromStdString(lastResult_->contest.id) == contest) {
        showResult();
    }
}

void PileUpWindow::showResult() {
    if (!lastResult_) {
        return;
    }
    const bool best = bestContest_ == QString::fromStdString(lastResult_->contest.id);
    ui.resultView->setHtml(
        tonewick::forms::resultHtml(*lastResult_, best ? bestLines_ : QStringList()));
    // setChart hands the new chart to the view and lets go of the old one: deleted here.
    QChart* old = ui.rateChart->chart();
    ui.rateChart->setChart(tonewick::forms::makeRateChart(lastResult_->rates));
    delete old;
    ui.rateChart->setAccessibleDescription(tonewick::forms::rateText(lastResult_->rates));
    const auto& check = lastResult_->check;
    for (int row = 0; row < ui.logTable->rowCount() && row < int(check.qsos.size()); ++row) {
        ui.logTable->setItem(row, 5,
                             new QTableWidgetItem(tonewick::forms::checkMarkText(
                                 check.qsos[static_cast<std::size_t>(row)], lastResult_->contest)));
    }
}

void PileUpWindow::chooseExportFile() {
    if (!lastResult_) {
        return;
    }
    const QString name = QStringLiteral("%1-%2.log")
                             .arg(QString::fromStdString(lastResult_->contest.id),
                                  QDate::currentDate().toString(Qt::ISODate));
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export log"), QDir::home().filePath(name),
                                     tr("Cabrillo logs (*.log *.cbr);;All files (*)"));
    if (!path.isEmpty()) {
        exportLog(path);
    }
}

void PileUpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        keying_.useMidiInputs(true);
        applyLogger();
    }
    if (!runRunning()) {
        ui.startButton->setFocus();
    }
}

void PileUpWindow::hideEvent(QHideEvent* event) {
    stopRun();
    if (shown_) {
        shown_ = false;
        keying_.useMidiInputs(false);
        link_->stop();
    }
    QWidget::hideEvent(event);
}

void PileUpWindow::closeEvent(QCloseEvent* event) {
    stopRun();
    callerReader_.cancel();
    QWidget::closeEvent(event);
}

void PileUpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        releaseHeldKeys();
    }
    QWidget::changeEvent(event);
}

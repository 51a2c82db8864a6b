// The Pile-up window during a run: the fields, the keys, the log and the status line.
#include "forms/pileup_window.h"

#include "forms/pileup_results.h"
#include "forms/pileup_setup.h"
#include "forms/sending_keys.h"
#include "loading/encoder_text.h"
#include "logger_link/logger_link.h"
#include "l10n/table_words.h"
#include "pileup/cabrillo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QSaveFile>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace {

namespace pileup = tonewick::pileup;
using pileup::RunKey;

// The air view keeps the end of what was sent: a line's worth.
constexpr qsizetype kAirCharacters = 120;
// Frequency of every QSO of an exported log, as the Cabrillo header names its band.
constexpr int kLogFrequencyKhz = 14025;

std::optional<RunKey> functionKey(int key) {
    switch (key) {
    case Qt::Key_F1:
        return RunKey::Cq;
    case Qt::Key_F2:
        return RunKey::Exchange;
    case Qt::Key_F3:
        return RunKey::Thanks;
    case Qt::Key_F4:
        return RunKey::MyCall;
    case Qt::Key_F5:
        return RunKey::HisCall;
    case Qt::Key_F6:
        return RunKey::QsoBefore;
    case Qt::Key_F7:
        return RunKey::Query;
    case Qt::Key_F8:
        return RunKey::Again;
    case Qt::Key_F12:
        return RunKey::Wipe;
    case Qt::Key_Insert:
        return RunKey::CallAndExchange;
    default:
        return std::nullopt;
    }
}

// The keys that only act in the fields: elsewhere they press buttons or move the focus.
std::optional<RunKey> fieldKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key.modifiers().testFlag(Qt::ShiftModifier) ? RunKey::LogOnly : RunKey::Enter;
    case Qt::Key_Space:
        return RunKey::NextField;
    case Qt::Key_Tab:
        return RunKey::Tab;
    case Qt::Key_Backtab:
        return RunKey::BackTab;
    default:
        break;
    }
    if (key.text() == QLatin1String(";")) {
        return RunKey::CallAndExchange;
    }
    if (key.text() == QLatin1String("+")) {
        return RunKey::ThanksAndLog;
    }
    return std::nullopt;
}

QString utcText(std::chrono::sys_seconds utc) {
    return QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), QTimeZone::utc())
        .toString(QStringLiteral("HH:mm"));
}

QString clockText(std::chrono::seconds left) {
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left);
    return QStringLiteral("%1:%2")
        .arg(minutes.count())
        .arg((left - minutes).count(), 2, 10, QLatin1Char('0'));
}

} // namespace

QLineEdit* PileUpWindow::field(int index) const {
    switch (index) {
    case 0:
        return ui.callEdit;
    case 1:
        return ui.exchangeEdit1;
    case 2:
        return ui.exchangeEdit2;
    default:
        return ui.exchangeEdit3;
    }
}

int PileUpWindow::fieldCount() const {
    return 4;
}

// One field for each of the contest's, RST among them, after the call.
void PileUpWindow::showFields() {
    const pileup::Contest& contest = run_->setup().pileUp.contest;
    const std::array<QLabel*, 3> labels{ui.exchangeLabel1, ui.exchangeLabel2, ui.exchangeLabel3};
    for (int i = 1; i < fieldCount(); ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        const bool used = index < contest.exchange.size();
        field(i)->setVisible(used);
        labels[index]->setVisible(used);
        if (used) {
            const QString name = tonewick::forms::fieldLabel(contest.exchange[index].kind);
            labels[index]->setText(name + QLatin1Char(':'));
            field(i)->setAccessibleName(name);
        }
    }
    syncFields({{}, std::nullopt, 0});
}

void PileUpWindow::syncFields(const pileup::KeyOutcome& outcome) {
    const pileup::RunKeys& keys = run_->keys();
    for (int i = 0; i < keys.fieldCount() && i < fieldCount(); ++i) {
        const QString text = tonewick::loading::fromEncoderText(keys.field(i));
        if (field(i)->text() != text) {
            field(i)->setText(text);
        }
    }
    if (outcome.focus >= 0 && outcome.focus < fieldCount()) {
        field(outcome.focus)->setFocus(Qt::OtherFocusReason);
        field(outcome.focus)->end(false);
    }
}

// Calls and exchanges are capitals, as they are sent.
void PileUpWindow::fieldEdited(int index, const QString& text) {
    const QString capitals = text.toUpper();
    if (capitals != text) {
        const int cursor = field(index)->cursorPosition();
        field(index)->setText(capitals);
        field(index)->setCursorPosition(cursor);
    }
    if (run_) {
        run_->setField(index, tonewick::loading::toEncoderText(capitals));
    }
}

bool PileUpWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!runRunning() || (!press && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this || widget != QApplication::focusWidget()) {
        return false;
    }
    auto& key = *static_cast<QKeyEvent*>(event);
    if (paddleKey(key, press)) {
        return true;
    }
    return press && runKey(key, widget);
}

bool PileUpWindow::paddleKey(QKeyEvent& key, bool pressed) {
    const auto mode = static_cast<tonewick::sending::KeyerMode>(setupForm_.read().keyerMode);
    const auto input = tonewick::forms::controlKeyInput(key, mode);
    if (!input) {
        return false;
    }
    if (!key.isAutoRepeat() && (pressed ? held_.insert(*input).second : held_.erase(*input) > 0)) {
        run_->keyInput(*input, pressed, tonewick::sending::steadyNow());
    }
    return true;
}

void PileUpWindow::releaseHeldKeys() {
    const auto now = tonewick::sending::steadyNow();
    for (const auto input : held_) {
        if (run_) {
            run_->keyInput(input, false, now);
        }
    }
    held_.clear();
}

bool PileUpWindow::runKey(QKeyEvent& key, QWidget* where) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        run_->moveRit(key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        run_->changeSpeed(key.key() == Qt::Key_PageUp ? 1 : -1);
        return true;
    default:
        break;
    }
    bool inField = false;
    for (int i = 0; i < fieldCount(); ++i) {
        inField = inField || where == field(i);
        if (where == field(i)) {
            run_->setField(i, tonewick::loading::toEncoderText(field(i)->text()));
        }
    }
    std::optional<RunKey> runKey = functionKey(key.key());
    if (!runKey && inField) {
        runKey = fieldKey(key);
    }
    if (!runKey) {
        return false;
    }
    for (int i = 0; i < fieldCount(); ++i) {
        if (where == field(i)) {
            const_cast<pileup::RunKeys&>(run_->keys()).setFocus(i);
        }
    }
    syncFields(run_->press(*runKey));
    return true;
}

void PileUpWindow::showStatus() {
    if (!run_) {
        return;
    }
    const tonewick::onair::RunStatus status = run_->status();
    ui.statusLabel->setText(
        tr("%1 left \u00b7 %n QSOs", "", status.qsos).arg(clockText(status.left)) +
        tr(" \u00b7 %n points", "", status.points) +
        tr(" \u00b7 %1 an hour \u00b7 %2 WPM \u00b7 RIT %3 Hz")
            .arg(QLocale().toString(status.rate, 'f', 0))
            .arg(status.wpm)
            .arg(status.ritHz));
}

void PileUpWindow::showSent(const QString& fresh) {
    QString text = ui.airView->text() + fresh;
    if (text.size() > kAirCharacters) {
        text = text.right(kAirCharacters);
    }
    ui.airView->setText(text);
}

void PileUpWindow::addLogRow(const pileup::LoggedQso& qso) {
    const int row = ui.logTable->rowCount();
    ui.logTable->insertRow(row);
    const pileup::Contest& contest =
        runRunning() || !lastResult_ ? run_->setup().pileUp.contest : lastResult_->contest;
    const QStringList cells = {QString::number(row + 1),
                               utcText(qso.utc),
                               tonewick::loading::fromEncoderText(qso.call),
                               tonewick::loading::fromEncoderText(pileup::sentExchange(
                                   contest, qso.sent, pileup::SendingHabits{})),
                               tonewick::forms::exchangeText(qso.received),
                               QString()};
    for (int column = 0; column < cells.size(); ++column) {
        ui.logTable->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    ui.logTable->scrollToBottom();
}

void PileUpWindow::exportLog(const QString& path) {
    if (!lastResult_ || exportWatcher_.isRunning()) {
        return;
    }
    pileup::CabrilloHeader header;
    header.frequencyKhz = kLogFrequencyKhz;
    header.createdBy = QStringLiteral("Tonewick %1").arg(qApp->applicationVersion()).toStdString();
    header.claimedScore = lastResult_->check.score;
    const QByteArray text = QByteArray::fromStdString(
        pileup::cabrilloLog(lastResult_->contest, lastResult_->me, lastResult_->log, header));
    exportPath_ = path;
    // The disk may be slow or full: the window never waits for it.
    exportWatcher_.setFuture(QtConcurrent::run([path, text] {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            return file.errorString();
        }
        return file.commit() ? QString() : file.errorString();
    }));
}

void PileUpWindow::applyLogger() {
    const auto setup = setupForm_.read();
    if (!shown_ || !setup.loggerLink) {
        link_->stop();
        ui.loggerStatusLabel->setText(setup.loggerLink ? QString() : tr("No logger keys now."));
        return;
    }
    link_->start({static_cast<std::uint16_t>(setup.loggerPort), setup.loggerNetwork});
    ui.loggerStatusLabel->setText(tr("Opening the port\u2026"));
}

void PileUpWindow::showLoggerState(const tonewick::logger_link::LinkState& state) {
    loggerState_ = state;
    if (state.listening) {
        ui.loggerStatusLabel->setText(tr("A logger keys through UDP port %1 of %2.")
                                          .arg(state.port)
                                          .arg(setupForm_.read().loggerNetwork
                                                   ? tr("every address")
                                                   : tr("this machine only")));
    } else {
        ui.loggerStatusLabel->setText(QString::fromStdString(state.error));
    }
}

void PileUpWindow::chooseLoggerLog() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Your logger's log"), QDir::homePath(),
                                     tr("Cabrillo logs (*.log *.cbr *.txt);;All files (*)"));
    if (!path.isEmpty()) {
        checkLoggerLog(path);
    }
}

// A log of any size is read in bounded memory, as a contest log of callers is.
void PileUpWindow::checkLoggerLog(const QString& path) {
    if (!lastResult_ || runRunning() || loggerLogWatcher_.isRunning()) {
        return;
    }
    pileup::CabrilloLimits limits;
    limits.keepQsos = true;
    loggerLogPath_ = path;
    loggerLogWatcher_.setFuture(
        QtConcurrent::run([name = QFile::encodeName(path).toStdString(), limits] {
            return pileup::readCabrilloFile(name, limits);
        }));
    stabilize();
}

// The logger's QSOs take the run's log's place: its times on the run's clock by their UTC.
void PileUpWindow::loggerLogRead() {
    pileup::CabrilloRead read = loggerLogWatcher_.result();
    stabilize();
    if (read.problem != pileup::CabrilloProblem::None || !lastResult_) {
        const QString error = tonewick::l10n::cabrilloProblemText(
            read.problem, loggerLogPath_);
        tell(error);
        emit loggerLogChecked(error);
        return;
    }
    tonewick::onair::RunResult& result = *lastResult_;
    for (pileup::LoggedQso& qso : read.qsos) {
        qso.time = result.startedAt + (qso.utc - result.startUtc);
        qso.sent = pileup::myExchange(result.contest, result.me, 0);
    }
    result.log = std::move(read.qsos);
    result.check =
        pileup::checkLog(result.contest, result.me, result.log, result.truth, data_->prefixes);
    ui.logTable->setRowCount(0);
    for (const pileup::LoggedQso& qso : result.log) {
        addLogRow(qso);
    }
    showResult();
    tell(tr("Your logger's log: %1 QSOs, %2 verified, score %3.")
             .arg(result.check.rawQsos)
             .arg(result.check.verifiedQsos)
             .arg(QLocale().toString(result.check.score)));
    emit loggerLogChecked({});
}

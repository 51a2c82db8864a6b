#include "forms/qso_window.h"

#include "callsigns/seeded_draw.h"
#include "forms/keyboard_key.h"
#include "forms/keyer_speed.h"
#include "forms/qso_results.h"
#include "forms/window_keys.h"
#include "keying/keying_service.h"
#include "loading/encoder_text.h"
#include "pileup/capitals.h"
#include "session/playback_session.h"
#include "limits/limits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTime>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>
#include <cmath>

using tonewick::pileup::Transmission;
using tonewick::qso::Item;

namespace {

namespace limits = tonewick::settings::limits;

// A moment to find the key before the partner's CQ, or the first over to copy, begins.
constexpr std::chrono::seconds kLeadIn{1};
// The QSO to copy is over a moment after its last over.
constexpr std::chrono::seconds kAfterLastOver{1};
// However far the next event, the window looks again this often.
constexpr int kLongestWaitMs = 1000;
constexpr int kProblemsShown = 5;

QString problemsText(const std::vector<std::string>& problems) {
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        QString line = QString::fromStdString(problems[i]);
        if (line.endsWith(QLatin1Char('.'))) {
            line.chop(1); // the lines are joined into one sentence
        }
        lines << line;
    }
    if (problems.size() > kProblemsShown) {
        lines << QsoWindow::tr("and %n more", nullptr,
                               static_cast<int>(problems.size() - kProblemsShown));
    }
    return lines.join(QStringLiteral("; "));
}

bool takesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

} // namespace

QsoWindow::QsoWindow(tonewick::session::PlaybackSession& session,
                     tonewick::keying::KeyingService& keying,
                     std::unique_ptr<tonewick::forms::PartnerVoice> voice,
                     std::vector<std::string> dataFolders, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), keying_(keying), voice_(std::move(voice)) {
    build();
    connectKeying();
    connect(&loading_, &QFutureWatcher<void>::finished, this, &QsoWindow::takeData);
    ui.statusLabel->setText(tr("Reading the QSO data\u2026"));
    loading_.setFuture(QtConcurrent::run([folders = std::move(dataFolders)] {
        return std::make_shared<const tonewick::qso::QsoData>(tonewick::qso::loadQsoData(folders));
    }));
    stabilize();
}

// A read still under way finishes on its own: it holds nothing of the window.
QsoWindow::~QsoWindow() = default;

void QsoWindow::build() {
    ui.setupUi(this);
    ui.speedBox->setRange(limits::keyerWpm.low, limits::keyerWpm.high);
    speed_ = new tonewick::forms::KeyerSpeedFollower(*ui.speedBox, session_);
    // The keys key wherever the focus is but in a text box, where they type.
    key_ = new tonewick::forms::KeyboardKey(
        *this, keying_, [this] { return mode(); },
        [](const QWidget& widget) { return !takesText(&widget); });
    ui.rstSentEdit->setPlaceholderText(QStringLiteral("599"));
    pump_.setSingleShot(true);
    connect(&pump_, &QTimer::timeout, this, &QsoWindow::pump);
    connect(ui.startButton, &QPushButton::clicked, this, &QsoWindow::startQso);
    connect(ui.stopButton, &QPushButton::clicked, this, &QsoWindow::stopQso);
    connect(ui.sendButton, &QPushButton::clicked, this, &QsoWindow::sendOver);
    connect(ui.overEdit, &QLineEdit::returnPressed, this, &QsoWindow::sendOver);
    connect(ui.checkButton, &QPushButton::clicked, this, &QsoWindow::checkQso);
    connect(ui.modeBox, &QComboBox::currentIndexChanged, this, &QsoWindow::stabilize);
    connect(ui.kindBox, &QComboBox::currentIndexChanged, this, &QsoWindow::showLogColumns);
    connect(voice_.get(), &tonewick::forms::PartnerVoice::sent, this, [this] {
        if (running_ && partner_) {
            ui.statusLabel->setText(tr("Your turn."));
        }
    });
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        tonewick::forms::keepMnemonicsOutOf(*box);
    }
    tonewick::forms::closeOnEscape(*this, [this] {
        if (!running_) {
            return false;
        }
        stopQso();
        return true;
    });
}

void QsoWindow::connectKeying() {
    using tonewick::keying::KeyingService;
    connect(&keying_, &KeyingService::characterSent, this, &QsoWindow::heard);
    // A key going down holds back an answer not yet begun, before its character is read, and
    // stops an over on the air there (break-in).
    connect(&keying_, &KeyingService::keyed, this, [this](bool down, qint64 timeNs) {
        if (down && running_ && partner_) {
            partner_->keyDown(tonewick::pileup::Time(timeNs));
            voice_->breakIn(tonewick::pileup::Time(timeNs));
            pump();
        }
    });
}

void QsoWindow::takeData() {
    data_ = loading_.result();
    for (const tonewick::qso::QsoKind& kind : data_->kinds) {
        ui.kindBox->addItem(QString::fromStdString(kind.title), QString::fromStdString(kind.id));
    }
    if (!data_->usable()) {
        ui.statusLabel->setText(tr("No QSO can be made: the QSO data could not be read (%1).")
                                    .arg(problemsText(data_->problems)));
    } else if (!data_->problems.empty()) {
        ui.statusLabel->setText(
            tr("Some of the QSO data was left out: %1.").arg(problemsText(data_->problems)));
    } else {
        ui.statusLabel->setText(tr("Choose a kind of QSO and press Start."));
    }
    showLogColumns();
    stabilize();
    emit dataRead(data_->usable());
}

bool QsoWindow::ready() const {
    return data_ && data_->usable();
}

bool QsoWindow::copying() const {
    return ui.modeBox->currentIndex() == 1;
}

const tonewick::qso::QsoKind* QsoWindow::chosenKind() const {
    return data_ ? data_->kind(ui.kindBox->currentData().toString().toStdString()) : nullptr;
}

tonewick::sending::KeyerMode QsoWindow::mode() const {
    return static_cast<tonewick::sending::KeyerMode>(ui.keyBox->currentIndex());
}

// Every control's state from what runs and what is chosen, in one place.
void QsoWindow::stabilize() {
    const bool choosing = ready() && !running_;
    for (QWidget* choice :
         {static_cast<QWidget*>(ui.kindBox), static_cast<QWidget*>(ui.modeBox),
          static_cast<QWidget*>(ui.levelBox), static_cast<QWidget*>(ui.speedBox)}) {
        choice->setEnabled(choosing);
    }
    for (QWidget* keyed : {static_cast<QWidget*>(ui.leadBox), static_cast<QWidget*>(ui.keyBox),
                           static_cast<QWidget*>(ui.reverseBox)}) {
        keyed->setEnabled(choosing && !copying());
    }
    ui.startButton->setEnabled(choosing);
    ui.stopButton->setEnabled(running_);
    ui.overEdit->setEnabled(running_ && partner_ != nullptr);
    ui.sendButton->setEnabled(running_ && partner_ != nullptr);
    ui.checkButton->setEnabled(running_ || checkable_);
    const bool second = copying();
    ui.firstLabel->setText(second ? tr("&First station:") : tr("&Partner:"));
    for (QWidget* field :
         {static_cast<QWidget*>(ui.secondLabel), static_cast<QWidget*>(ui.secondCallEdit),
          static_cast<QWidget*>(ui.secondRstEdit), static_cast<QWidget*>(ui.secondNameEdit),
          static_cast<QWidget*>(ui.secondQthEdit), static_cast<QWidget*>(ui.secondExchangeEdit)}) {
        field->setVisible(second);
    }
    ui.rstSentLabel->setVisible(!second);
    ui.rstSentEdit->setVisible(!second);
}

// The log holds the items the kind's stations give.
void QsoWindow::showLogColumns() {
    const tonewick::qso::QsoKind* kind = chosenKind();
    const auto gives = [kind](Item item) { return kind != nullptr && kind->gives(item); };
    const bool name = gives(Item::Name);
    const bool qth = gives(Item::Qth) || gives(Item::State);
    const bool exchange = gives(Item::Number) || gives(Item::Reference);
    ui.exchangeHeader->setText(gives(Item::Reference) ? tr("Park") : tr("Number"));
    for (QLineEdit* box : {ui.firstNameEdit, ui.secondNameEdit}) {
        box->setEnabled(name);
    }
    for (QLineEdit* box : {ui.firstQthEdit, ui.secondQthEdit}) {
        box->setEnabled(qth);
    }
    for (QLineEdit* box : {ui.firstExchangeEdit, ui.secondExchangeEdit}) {
        box->setEnabled(exchange);
    }
}

void QsoWindow::startQso() {
    if (!ready() || running_ || chosenKind() == nullptr) {
        return;
    }
    partner_.reset();
    copyQso_.reset();
    onAir_.clear();
    typed_.clear();
    meant_.clear();
    nextOver_ = 0;
    ui.resultView->clear();
    ui.copyEdit->clear();
    for (QLineEdit* box : ui.logGroup->findChildren<QLineEdit*>()) {
        box->clear();
    }
    running_ = true;
    checkable_ = true;
    made_ = {chosenKind()->id, ui.levelBox->currentIndex() + 1, double(ui.speedBox->value())};
    copying() ? startCopy() : startPartner();
    stabilize();
    pump();
}

void QsoWindow::startPartner() {
    tonewick::qso::QsoSetup setup;
    setup.kind = made_.kind;
    setup.partnerCallsCq = ui.leadBox->currentIndex() == 0;
    setup.level = made_.level;
    setup.learnerWpm = ui.speedBox->value();
    setup.hour = QTime::currentTime().hour();
    setup.start = tonewick::sending::steadyNow() + kLeadIn;
    setup.seed = tonewick::callsigns::freshSeed();
    partner_ = std::make_unique<tonewick::qso::QsoPartner>(data_, setup);
    keying_.startListening({mode(), double(ui.speedBox->value()), ui.reverseBox->isChecked()});
    key_->start();
    // The keys key wherever the focus is but in a text box.
    ui.stopButton->setFocus();
    ui.statusLabel->setText(setup.partnerCallsCq
                                ? tr("Listen: the partner calls CQ. Answer it with its call and "
                                     "yours, by key or under Your over.")
                                : tr("Call CQ, by key or typed under Your over."));
}

void QsoWindow::startCopy() {
    tonewick::qso::CopySetup setup;
    setup.kind = made_.kind;
    setup.level = made_.level;
    setup.wpm = ui.speedBox->value();
    setup.hour = QTime::currentTime().hour();
    setup.start = tonewick::sending::steadyNow() + kLeadIn;
    setup.seed = tonewick::callsigns::freshSeed();
    copyQso_ = tonewick::qso::generateQso(data_, setup);
    ui.copyEdit->setFocus();
    ui.statusLabel->setText(tr("Copy the QSO: write what you hear under Copy, and the log of "
                               "both stations."));
}

void QsoWindow::heard(const tonewick::keying::SentCharacter& character) {
    if (!running_ || !partner_) {
        return;
    }
    const std::string byte = tonewick::loading::toEncoderText(QString(character.character));
    partner_->hear({byte.empty() ? '*' : byte.front(), character.start, character.end});
    pump();
}

// Whatever is due: the partner's answers, the overs of a QSO to copy; then a timer to the
// next moment something is.
void QsoWindow::pump() {
    if (!running_) {
        return;
    }
    const tonewick::pileup::Time now = tonewick::sending::steadyNow();
    std::optional<tonewick::pileup::Time> next;
    if (partner_) {
        for (const Transmission& over : partner_->advance(now)) {
            sound(over);
        }
        takeHeardOvers();
        if (partner_->done()) {
            finishQso(tr("The QSO is over. Fill in the log and your copy, then Check."));
            return;
        }
        next = partner_->nextEvent();
    } else if (copyQso_) {
        const std::vector<Transmission>& overs = copyQso_->overs;
        while (nextOver_ < overs.size() && overs[nextOver_].start <= now) {
            sound(overs[nextOver_++]);
        }
        tonewick::pileup::Time last{};
        for (const Transmission& over : overs) {
            last = std::max(last, over.end);
        }
        next = nextOver_ < overs.size() ? overs[nextOver_].start : last + kAfterLastOver;
        if (nextOver_ == overs.size() && now >= *next) {
            finishQso(tr("The QSO is over. Fill in the log and your copy, then Check."));
            return;
        }
    }
    const auto wait =
        next ? std::chrono::ceil<std::chrono::milliseconds>(*next - now).count() : kLongestWaitMs;
    pump_.start(static_cast<int>(std::clamp<long long>(wait, 0, kLongestWaitMs)));
}

void QsoWindow::sound(const Transmission& over) {
    onAir_.push_back(over);
    voice_->send(over);
    if (partner_) {
        ui.statusLabel->setText(tr("The partner is sending."));
    }
}

void QsoWindow::takeHeardOvers() {
    const auto& heard = partner_->heard();
    while (meant_.size() < heard.size()) {
        meant_.push_back(meantFor(heard[meant_.size()].over.text));
    }
}

// A typed over meant what was typed; a keyed one what the over box holds, if anything.
QString QsoWindow::meantFor(const std::string& decoded) {
    if (!typed_.empty() && tonewick::pileup::capitals(decoded).starts_with(typed_.front())) {
        const QString meant = tonewick::loading::fromEncoderText(typed_.front());
        typed_.pop_front();
        return meant;
    }
    const QString meant = ui.overEdit->text().trimmed();
    ui.overEdit->clear();
    return meant;
}

// Typed text is keyed by the program at the learner's speed, and heard as keyed.
void QsoWindow::sendOver() {
    const QString text = ui.overEdit->text().trimmed();
    if (text.isEmpty() || !running_ || !partner_) {
        return;
    }
    const std::string keyed = tonewick::pileup::capitals(tonewick::loading::toEncoderText(text));
    const double wpm = ui.speedBox->value();
    const tonewick::pileup::Time now = tonewick::sending::steadyNow();
    voice_->breakIn(now);
    const auto characters = tonewick::pileup::keyedCharacters(keyed, {wpm, wpm}, now);
    for (const tonewick::pileup::OnAirCharacter& character : characters) {
        partner_->hear(character);
    }
    partner_->endOver(characters.empty() ? now : characters.back().end);
    session_.playDrillText(keyed, wpm);
    typed_.push_back(keyed);
    ui.overEdit->clear();
    pump();
}

void QsoWindow::finishQso(const QString& status) {
    running_ = false;
    pump_.stop();
    // The stations' voices go with the QSO; a note still on ends there.
    voice_->stop();
    if (partner_) {
        keying_.stopListening();
        key_->stop();
    }
    ui.statusLabel->setText(status);
    stabilize();
}

void QsoWindow::stopQso() {
    if (!running_) {
        return;
    }
    finishQso(tr("Stopped. Fill in the log and your copy, then Check."));
    ui.checkButton->setFocus();
}

tonewick::qso::LogEntry QsoWindow::typedLog(int row) const {
    const bool first = row == 0;
    // The log of the QSO made, whatever is chosen for the next.
    const tonewick::qso::QsoKind* kind = data_->kind(made_.kind);
    const auto text = [](const QLineEdit* box) {
        return tonewick::loading::toEncoderText(box->text());
    };
    tonewick::qso::LogEntry log{text(first ? ui.firstCallEdit : ui.secondCallEdit), {}};
    log.items[Item::Rst] = text(first ? ui.firstRstEdit : ui.secondRstEdit);
    log.items[Item::Name] = text(first ? ui.firstNameEdit : ui.secondNameEdit);
    const std::string qth = text(first ? ui.firstQthEdit : ui.secondQthEdit);
    log.items[kind != nullptr && kind->gives(Item::State) ? Item::State : Item::Qth] = qth;
    const std::string exchange = text(first ? ui.firstExchangeEdit : ui.secondExchangeEdit);
    log.items[kind != nullptr && kind->gives(Item::Reference) ? Item::Reference : Item::Number] =
        exchange;
    return log;
}

void QsoWindow::checkQso() {
    if (running_) {
        stopQso();
    }
    if (!checkable_) {
        return;
    }
    checkable_ = false;
    using namespace tonewick::forms;
    const TypedLogs typed{typedLog(0), typedLog(1), ui.copyEdit->toPlainText(),
                          ui.rstSentEdit->text(), made_.wpm};
    QsoOutcome outcome;
    if (partner_) {
        std::optional<tonewick::sending::FistReport> fist;
        if (const auto* decoder = keying_.decoder();
            decoder != nullptr && !decoder->marks().empty()) {
            fist = keying_.fistReport();
        }
        outcome = partnerOutcome(*partner_, onAir_, meant_, typed, fist);
    } else if (copyQso_) {
        outcome = copyOutcome(*copyQso_, *data_->kind(made_.kind), onAir_, typed);
    }
    const QsoResultText result = describeOutcome(outcome);
    ui.resultView->setHtml(result.html);
    ui.resultView->setAccessibleDescription(result.text);
    tonewick::progress::QsoRecord record = recordOf();
    scoreOutcome(outcome, record);
    stabilize();
    ui.resultView->setFocus();
    emit qsoChecked(record);
}

tonewick::progress::QsoRecord QsoWindow::recordOf() const {
    tonewick::progress::QsoRecord record;
    record.time = QDateTime::currentDateTime();
    record.copying = !partner_;
    record.kind = QString::fromStdString(made_.kind);
    record.level = made_.level;
    record.wpm = made_.wpm;
    if (partner_) {
        record.partnerCall = QString::fromStdString(partner_->partner().call);
        record.partnerWpm = partner_->partnerStation().voice().speed.characterWpm;
        record.complete = partner_->complete();
    } else if (copyQso_) {
        record.partnerCall = QString::fromStdString(copyQso_->calling.call);
        record.partnerWpm =
            copyQso_->overs.empty() ? 0.0 : copyQso_->overs.front().voice.speed.characterWpm;
        record.complete = copyQso_->complete && nextOver_ == copyQso_->overs.size();
    }
    return record;
}

// The sidetone follows the key while the window is shown; its MIDI key inputs are open.
void QsoWindow::hideEvent(QHideEvent* event) {
    stopQso();
    keying_.useMidiInputs(false);
    session_.setInteractive(false);
    QWidget::hideEvent(event);
}

void QsoWindow::showEvent(QShowEvent* event) {
    session_.setInteractive(true);
    keying_.useMidiInputs(true);
    if (!running_) {
        speed_->refresh();
    }
    QWidget::showEvent(event);
}

#include "forms/pileup_setup.h"

#include "course/callsign_list.h"
#include "loading/encoder_text.h"
#include "ui_pileup_window.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace tonewick::forms {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class PileUpSetupWords {
    Q_DECLARE_TR_FUNCTIONS(PileUpWindow)
};

namespace {

namespace limits = settings::limits;
using pileup::FieldKind;

constexpr std::size_t kOwnFieldEdits = 3;

std::array<QLineEdit*, kOwnFieldEdits> ownEdits(Ui::PileUpWindow& ui) {
    return {ui.myExchangeEdit1, ui.myExchangeEdit2, ui.myExchangeEdit3};
}

std::array<QLabel*, kOwnFieldEdits> ownLabels(Ui::PileUpWindow& ui) {
    return {ui.myExchangeLabel1, ui.myExchangeLabel2, ui.myExchangeLabel3};
}

QString kindKey(FieldKind kind) {
    return QString::fromLatin1(pileup::fieldKindName(kind));
}

std::string encoderText(const QLineEdit& edit) {
    return loading::toEncoderText(edit.text().trimmed().toUpper());
}

void setIntensities(QComboBox& box) {
    box.addItems({PileUpSetupWords::tr("Off"), PileUpSetupWords::tr("Light"),
                  PileUpSetupWords::tr("Heavy")});
}

} // namespace

std::vector<FieldKind> ownFields(const pileup::Contest& contest) {
    std::vector<FieldKind> own;
    for (const pileup::ExchangeField& field : contest.exchange) {
        if (field.kind != FieldKind::Rst && field.kind != FieldKind::Serial) {
            own.push_back(field.kind);
        }
    }
    return own;
}

QString fieldLabel(FieldKind kind) {
    switch (kind) {
    case FieldKind::Rst:
        return PileUpSetupWords::tr("RST");
    case FieldKind::Serial:
        return PileUpSetupWords::tr("Number");
    case FieldKind::CqZone:
        return PileUpSetupWords::tr("Zone");
    case FieldKind::StateOrPower:
        return PileUpSetupWords::tr("State or power");
    case FieldKind::Name:
        return PileUpSetupWords::tr("Name");
    case FieldKind::MemberOrLocation:
        return PileUpSetupWords::tr("Member number or state");
    case FieldKind::Location:
        return PileUpSetupWords::tr("State or country");
    case FieldKind::FieldDayClass:
        return PileUpSetupWords::tr("Class");
    case FieldKind::Section:
        return PileUpSetupWords::tr("Section");
    }
    return {};
}

// Each field's word in the middle of a sentence: the translation chooses its form (a German
// noun keeps its capital, RST stays as it is sent).
QString fieldWord(FieldKind kind) {
    switch (kind) {
    case FieldKind::Rst:
        return PileUpSetupWords::tr("RST", "a field's name inside a sentence");
    case FieldKind::Serial:
        return PileUpSetupWords::tr("number", "a field's name inside a sentence");
    case FieldKind::CqZone:
        return PileUpSetupWords::tr("zone", "a field's name inside a sentence");
    case FieldKind::StateOrPower:
        return PileUpSetupWords::tr("state or power", "a field's name inside a sentence");
    case FieldKind::Name:
        return PileUpSetupWords::tr("name", "a field's name inside a sentence");
    case FieldKind::MemberOrLocation:
        return PileUpSetupWords::tr("member number or state", "a field's name inside a sentence");
    case FieldKind::Location:
        return PileUpSetupWords::tr("state or country", "a field's name inside a sentence");
    case FieldKind::FieldDayClass:
        return PileUpSetupWords::tr("class", "a field's name inside a sentence");
    case FieldKind::Section:
        return PileUpSetupWords::tr("section", "a field's name inside a sentence");
    }
    return {};
}

namespace {

// The label of the learner's own value of a field, and the edit's accessible name: whole
// texts, since "my" agrees with the noun in many languages. RST and the serial are never
// the learner's to give.
std::pair<QString, QString> ownFieldTexts(FieldKind kind) {
    switch (kind) {
    case FieldKind::CqZone:
        return {PileUpSetupWords::tr("My zone:"), PileUpSetupWords::tr("My zone")};
    case FieldKind::StateOrPower:
        return {PileUpSetupWords::tr("My state or power:"),
                PileUpSetupWords::tr("My state or power")};
    case FieldKind::Name:
        return {PileUpSetupWords::tr("My name:"), PileUpSetupWords::tr("My name")};
    case FieldKind::MemberOrLocation:
        return {PileUpSetupWords::tr("My member number or state:"),
                PileUpSetupWords::tr("My member number or state")};
    case FieldKind::Location:
        return {PileUpSetupWords::tr("My state or country:"),
                PileUpSetupWords::tr("My state or country")};
    case FieldKind::FieldDayClass:
        return {PileUpSetupWords::tr("My class:"), PileUpSetupWords::tr("My class")};
    case FieldKind::Section:
        return {PileUpSetupWords::tr("My section:"), PileUpSetupWords::tr("My section")};
    case FieldKind::Rst:
    case FieldKind::Serial:
        break;
    }
    return {};
}

} // namespace

QString suggestedValue(FieldKind kind, const std::string& call,
                       const callsigns::PrefixTable& prefixes) {
    const auto where = prefixes.locate(call);
    if (!where) {
        return {};
    }
    const callsigns::StateInfo* state =
        where->states.size() == 1 ? prefixes.state(where->states.front()) : nullptr;
    const QString stateCode = state ? QString::fromStdString(state->code) : QString();
    const bool wve = callsigns::isWve(*where);
    switch (kind) {
    case FieldKind::CqZone:
        return QString::number(state ? state->cqZone : where->cqZone);
    case FieldKind::StateOrPower:
        return wve ? stateCode : QStringLiteral("100");
    case FieldKind::MemberOrLocation:
    case FieldKind::Location:
        return where->states.empty() ? QString::fromStdString(where->country.id) : stateCode;
    case FieldKind::FieldDayClass:
        return QStringLiteral("1A");
    case FieldKind::Section:
        return state && state->sections.size() == 1
                   ? QString::fromStdString(state->sections.front())
                   : QString();
    case FieldKind::Rst:
    case FieldKind::Serial:
    case FieldKind::Name:
        break;
    }
    return {};
}

PileUpSetupForm::PileUpSetupForm(Ui::PileUpWindow& ui) : ui_(ui) {
    fillChoices();
}

void PileUpSetupForm::fillChoices() {
    ui_.speedBox->setRange(limits::pileUpWpm.low, limits::pileUpWpm.high);
    ui_.pitchBox->setRange(limits::toneHz.low, limits::toneHz.high);
    ui_.pitchBox->setSingleStep(limits::kToneHzStep);
    for (const int filter : limits::kReceiverFilters) {
        ui_.filterBox->addItem(PileUpSetupWords::tr("%1 Hz").arg(QLocale().toString(filter)),
                               filter);
    }
    ui_.activityBox->setRange(limits::pileUpActivity.low, limits::pileUpActivity.high);
    ui_.minutesBox->setRange(limits::pileUpMinutes.low, limits::pileUpMinutes.high);
    ui_.snrBox->setRange(limits::snrDb.low, limits::snrDb.high);
    setIntensities(*ui_.qrnBox);
    setIntensities(*ui_.qrmBox);
    ui_.stageBox->addItems({PileUpSetupWords::tr("the start of the contest"),
                            PileUpSetupWords::tr("its middle"), PileUpSetupWords::tr("its end")});
    ui_.sourceBox->addItems({PileUpSetupWords::tr("Generated callsigns"),
                             PileUpSetupWords::tr("A callsign list file"),
                             PileUpSetupWords::tr("A contest log (Cabrillo)")});
    ui_.keyBox->addItems({PileUpSetupWords::tr("Straight key"), PileUpSetupWords::tr("Iambic A"),
                          PileUpSetupWords::tr("Iambic B"), PileUpSetupWords::tr("Ultimatic")});
    ui_.portBox->setRange(limits::loggerPort.low, limits::loggerPort.high);
}

void PileUpSetupForm::setContests(const pileup::ContestTable& contests) {
    contests_ = &contests;
    ui_.contestBox->clear();
    for (const pileup::Contest& contest : contests.contests) {
        ui_.contestBox->addItem(QString::fromStdString(contest.title),
                                QString::fromStdString(contest.id));
    }
    ui_.contestBox->setCurrentIndex(std::max(0, ui_.contestBox->findData(shown_.contest)));
}

void PileUpSetupForm::show(const settings::PileUpSettings& setup) {
    shown_ = setup;
    ui_.contestBox->setCurrentIndex(std::max(0, ui_.contestBox->findData(setup.contest)));
    ui_.myCallEdit->setText(setup.call);
    ui_.stageBox->setCurrentIndex(setup.stage);
    ui_.speedBox->setValue(setup.wpm);
    ui_.pitchBox->setValue(setup.pitchHz);
    ui_.filterBox->setCurrentIndex(std::max(0, ui_.filterBox->findData(setup.filterHz)));
    ui_.activityBox->setValue(setup.activity);
    ui_.minutesBox->setValue(setup.minutes);
    ui_.noiseBox->setChecked(setup.noise);
    ui_.snrBox->setValue(setup.snrDb);
    ui_.qsbBox->setChecked(setup.qsb);
    ui_.flutterBox->setChecked(setup.flutter);
    ui_.qrnBox->setCurrentIndex(static_cast<int>(setup.qrn));
    ui_.qrmBox->setCurrentIndex(static_cast<int>(setup.qrm));
    ui_.lidsBox->setChecked(setup.lids);
    ui_.sourceBox->setCurrentIndex(static_cast<int>(setup.source));
    ui_.keyBox->setCurrentIndex(setup.keyerMode);
    ui_.reverseBox->setChecked(setup.reversed);
    ui_.loggerBox->setChecked(setup.loggerLink);
    ui_.portBox->setValue(setup.loggerPort);
    ui_.networkBox->setChecked(setup.loggerNetwork);
    showOwnFields(nullptr);
}

void PileUpSetupForm::keepOwnFields() {
    const auto edits = ownEdits(ui_);
    for (std::size_t i = 0; i < ownFields_.size(); ++i) {
        shown_.exchange.insert(kindKey(ownFields_[i]), edits[i]->text().trimmed());
    }
}

void PileUpSetupForm::showOwnFields(const callsigns::PrefixTable* prefixes) {
    keepOwnFields();
    const pileup::Contest* chosen = contest();
    ownFields_ = chosen ? ownFields(*chosen) : std::vector<FieldKind>{};
    ownFields_.resize(std::min(ownFields_.size(), kOwnFieldEdits));
    const auto edits = ownEdits(ui_);
    const auto labels = ownLabels(ui_);
    const std::string call = encoderText(*ui_.myCallEdit);
    for (std::size_t i = 0; i < kOwnFieldEdits; ++i) {
        const bool used = i < ownFields_.size();
        edits[i]->setVisible(used);
        labels[i]->setVisible(used);
        if (!used) {
            continue;
        }
        const FieldKind kind = ownFields_[i];
        QString value = shown_.exchange.value(kindKey(kind));
        if (value.isEmpty() && prefixes != nullptr) {
            value = suggestedValue(kind, call, *prefixes);
        }
        const auto [label, accessibleName] = ownFieldTexts(kind);
        labels[i]->setText(label);
        edits[i]->setAccessibleName(accessibleName);
        edits[i]->setText(value);
    }
    const bool serials = chosen && chosen->hasField(FieldKind::Serial);
    ui_.stageBox->setVisible(serials);
    ui_.stageLabel->setVisible(serials);
}

const pileup::Contest* PileUpSetupForm::contest() const {
    if (contests_ == nullptr) {
        return nullptr;
    }
    return contests_->find(ui_.contestBox->currentData().toString().toStdString());
}

pileup::MyStation PileUpSetupForm::myStation() const {
    pileup::MyStation me{encoderText(*ui_.myCallEdit), {}};
    const auto edits = ownEdits(ui_);
    for (std::size_t i = 0; i < ownFields_.size(); ++i) {
        me.values[ownFields_[i]] = encoderText(*edits[i]);
    }
    return me;
}

settings::PileUpSettings PileUpSetupForm::read() const {
    settings::PileUpSettings s = shown_;
    s.contest = ui_.contestBox->currentData().toString();
    s.call = ui_.myCallEdit->text().trimmed().toUpper();
    const auto edits = ownEdits(ui_);
    for (std::size_t i = 0; i < ownFields_.size(); ++i) {
        s.exchange.insert(kindKey(ownFields_[i]), edits[i]->text().trimmed());
    }
    s.stage = ui_.stageBox->currentIndex();
    s.wpm = ui_.speedBox->value();
    s.pitchHz = ui_.pitchBox->value();
    s.filterHz = ui_.filterBox->currentData().toInt();
    s.activity = ui_.activityBox->value();
    s.minutes = ui_.minutesBox->value();
    s.noise = ui_.noiseBox->isChecked();
    s.snrDb = ui_.snrBox->value();
    s.qsb = ui_.qsbBox->isChecked();
    s.flutter = ui_.flutterBox->isChecked();
    s.qrn = static_cast<band::Intensity>(ui_.qrnBox->currentIndex());
    s.qrm = static_cast<band::Intensity>(ui_.qrmBox->currentIndex());
    s.lids = ui_.lidsBox->isChecked();
    s.source = static_cast<settings::CallerSourceKind>(ui_.sourceBox->currentIndex());
    s.keyerMode = ui_.keyBox->currentIndex();
    s.reversed = ui_.reverseBox->isChecked();
    s.loggerLink = ui_.loggerBox->isChecked();
    s.loggerPort = ui_.portBox->value();
    s.loggerNetwork = ui_.networkBox->isChecked();
    return s;
}

QString PileUpSetupForm::problem() const {
    const pileup::Contest* chosen = contest();
    if (chosen == nullptr) {
        return PileUpSetupWords::tr("The contests could not be read, so no run can start.");
    }
    const std::string call = encoderText(*ui_.myCallEdit);
    if (call.empty()) {
        return PileUpSetupWords::tr("Give your call in the set-up first.");
    }
    if (!course::isCallsign(call)) {
        return PileUpSetupWords::tr("%1 is no callsign: give yours in the set-up.")
            .arg(ui_.myCallEdit->text().trimmed());
    }
    const std::vector<FieldKind> missing = pileup::missingValues(*chosen, myStation());
    if (!missing.empty()) {
        //: %1: the contest; %2: the field's name as inside a sentence ("zone")
        return PileUpSetupWords::tr("%1 asks for your %2: give it in the set-up.")
            .arg(QString::fromStdString(chosen->title), fieldWord(missing.front()));
    }
    return {};
}

} // namespace tonewick::forms

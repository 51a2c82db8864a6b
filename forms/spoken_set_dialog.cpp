#include "forms/spoken_set_dialog.h"

#include "course/koch_course.h"
#include "forms/spoken_set_request.h"
#include "limits/speed_limits.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <cmath>

namespace tonewick::forms {
namespace {

namespace limits = settings::limits;
using speech::SetSource;

// The sources in the order the list offers them; generated calls and calls from a list are
// one source, told apart by the file.
enum class Choice { TextFile, Lesson, Words, GeneratedCalls, ListedCalls, Abbreviations };

namespace key {
const QString source = QStringLiteral("SpokenSet/Source");
const QString file = QStringLiteral("SpokenSet/File");
const QString lesson = QStringLiteral("SpokenSet/Lesson");
const QString count = QStringLiteral("SpokenSet/Count");
const QString wpm = QStringLiteral("SpokenSet/Wpm");
const QString effectiveWpm = QStringLiteral("SpokenSet/EffectiveWpm");
const QString pauseMs = QStringLiteral("SpokenSet/PauseMs");
const QString gapMs = QStringLiteral("SpokenSet/GapMs");
const QString morseRepeats = QStringLiteral("SpokenSet/MorseRepeats");
const QString voiceRepeats = QStringLiteral("SpokenSet/VoiceRepeats");
const QString randomPitch = QStringLiteral("SpokenSet/RandomPitch");
const QString pitchHz = QStringLiteral("SpokenSet/PitchHz");
const QString courtesyTone = QStringLiteral("SpokenSet/CourtesyTone");
} // namespace key

template <typename Box, typename T> void setBoxRange(Box& box, const settings::Limits<T>& range) {
    box.setRange(range.low, range.high);
    box.setValue(range.initial);
}

template <typename Box> void setSecondsRange(Box& box, const settings::Limits<int>& ms) {
    box.setRange(ms.low / 1000.0, ms.high / 1000.0);
    box.setValue(ms.initial / 1000.0);
}

int milliseconds(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0));
}

// The effective-speed box shows "Off" at its minimum, just below the slowest speed kept.
bool isOff(double effectiveWpm) {
    return effectiveWpm < limits::effectiveWpm.low;
}

} // namespace

SpokenSetDialog::SpokenSetDialog(const settings::UserSettings& user, double characterWpm,
                                 std::shared_ptr<QSettings> file, QWidget* parent)
    : QDialog(parent), speech_(user.speech), riseMs_(user.sound.tone.riseMs),
      file_(std::move(file)) {
    ui.setupUi(this);
    ui.buttonBox->button(QDialogButtonBox::Ok)->setText(tr("&Export..."));
    fillChoices();
    setLimits();
    ui.pitchBox->setValue(user.sound.tone.pitchHz);
    restore(characterWpm, user.effectiveWpm);
    ui.voiceLabel->setText(
        tr("Said by the voice \"%1\" at %2 words per minute (Config, Settings, Speech).")
            .arg(speech_.voice)
            .arg(speech_.rateWpm));
    connect(ui.sourceBox, &QComboBox::currentIndexChanged, this, &SpokenSetDialog::stabilize);
    connect(ui.fixedPitchButton, &QRadioButton::toggled, this, &SpokenSetDialog::stabilize);
    connect(ui.browseButton, &QPushButton::clicked, this, &SpokenSetDialog::browse);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &SpokenSetDialog::acceptIfComplete);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QSpinBox* box : {ui.morseRepeatsBox, ui.voiceRepeatsBox}) {
        const auto countTimes = [box](int times) {
            box->setSuffix(times == 1 ? tr(" time") : tr(" times"));
        };
        connect(box, &QSpinBox::valueChanged, this, countTimes);
        countTimes(box->value());
    }
    stabilize();
}

void SpokenSetDialog::fillChoices() {
    ui.sourceBox->addItems({tr("Words of a text file"), tr("Characters of a lesson"),
                            tr("Common words of a lesson"), tr("Callsigns, generated"),
                            tr("Callsigns from a list file"), tr("Abbreviations and Q codes")});
}

void SpokenSetDialog::setLimits() {
    ui.lessonBox->setRange(1, course::kLessonCount);
    setBoxRange(*ui.countBox, limits::spokenSetCount);
    const auto speeds = settings::characterWpmLimits();
    ui.wpmBox->setRange(speeds.low, speeds.high);
    ui.effectiveBox->setRange(limits::effectiveWpm.low - 1.0, limits::effectiveWpm.high);
    setSecondsRange(*ui.pauseBox, limits::spokenPauseMs);
    setSecondsRange(*ui.gapBox, limits::spokenGapMs);
    setBoxRange(*ui.morseRepeatsBox, limits::spokenMorseRepeats);
    setBoxRange(*ui.voiceRepeatsBox, limits::spokenVoiceRepeats);
    ui.pitchBox->setRange(limits::toneHz.low, limits::toneHz.high);
    ui.pitchBox->setSingleStep(limits::kToneHzStep);
}

// What was chosen the last time; a value out of its box's range is brought into it.
void SpokenSetDialog::restore(double characterWpm, double effectiveWpm) {
    const auto value = [this](const QString& name, const QVariant& fallback) {
        return file_ ? file_->value(name, fallback) : fallback;
    };
    ui.sourceBox->setCurrentIndex(
        std::clamp(value(key::source, 0).toInt(), 0, ui.sourceBox->count() - 1));
    ui.fileEdit->setText(value(key::file, QString()).toString());
    ui.lessonBox->setValue(value(key::lesson, 1).toInt());
    ui.countBox->setValue(value(key::count, limits::spokenSetCount.initial).toInt());
    ui.wpmBox->setValue(value(key::wpm, characterWpm).toDouble());
    const double effective = value(key::effectiveWpm, effectiveWpm).toDouble();
    ui.effectiveBox->setValue(isOff(effective) ? ui.effectiveBox->minimum() : effective);
    ui.pauseBox->setValue(value(key::pauseMs, limits::spokenPauseMs.initial).toInt() / 1000.0);
    ui.gapBox->setValue(value(key::gapMs, limits::spokenGapMs.initial).toInt() / 1000.0);
    ui.morseRepeatsBox->setValue(
        value(key::morseRepeats, limits::spokenMorseRepeats.initial).toInt());
    ui.voiceRepeatsBox->setValue(
        value(key::voiceRepeats, limits::spokenVoiceRepeats.initial).toInt());
    ui.randomPitchButton->setChecked(value(key::randomPitch, false).toBool());
    ui.pitchBox->setValue(value(key::pitchHz, ui.pitchBox->value()).toInt());
    ui.courtesyBox->setChecked(value(key::courtesyTone, false).toBool());
}

void SpokenSetDialog::remember() const {
    if (!file_) {
        return;
    }
    file_->setValue(key::source, ui.sourceBox->currentIndex());
    file_->setValue(key::file, ui.fileEdit->text());
    file_->setValue(key::lesson, ui.lessonBox->value());
    file_->setValue(key::count, ui.countBox->value());
    file_->setValue(key::wpm, ui.wpmBox->value());
    file_->setValue(key::effectiveWpm,
                    isOff(ui.effectiveBox->value()) ? 0.0 : ui.effectiveBox->value());
    file_->setValue(key::pauseMs, milliseconds(ui.pauseBox->value()));
    file_->setValue(key::gapMs, milliseconds(ui.gapBox->value()));
    file_->setValue(key::morseRepeats, ui.morseRepeatsBox->value());
    file_->setValue(key::voiceRepeats, ui.voiceRepeatsBox->value());
    file_->setValue(key::randomPitch, ui.randomPitchButton->isChecked());
    file_->setValue(key::pitchHz, ui.pitchBox->value());
    file_->setValue(key::courtesyTone, ui.courtesyBox->isChecked());
}

// Only what the chosen source takes can be changed.
void SpokenSetDialog::stabilize() {
    const auto choice = static_cast<Choice>(ui.sourceBox->currentIndex());
    ui.fileEdit->setEnabled(needsFile());
    ui.browseButton->setEnabled(needsFile());
    ui.lessonBox->setEnabled(choice == Choice::Lesson || choice == Choice::Words);
    ui.countBox->setEnabled(choice == Choice::Words || choice == Choice::GeneratedCalls);
    ui.pitchBox->setEnabled(ui.fixedPitchButton->isChecked());
}

bool SpokenSetDialog::needsFile() const {
    const auto choice = static_cast<Choice>(ui.sourceBox->currentIndex());
    return choice == Choice::TextFile || choice == Choice::ListedCalls;
}

SetSource SpokenSetDialog::source() const {
    switch (static_cast<Choice>(ui.sourceBox->currentIndex())) {
    case Choice::TextFile:
        return SetSource::TextFile;
    case Choice::Lesson:
        return SetSource::Lesson;
    case Choice::Words:
        return SetSource::Words;
    case Choice::GeneratedCalls:
    case Choice::ListedCalls:
        return SetSource::Calls;
    case Choice::Abbreviations:
        return SetSource::Abbreviations;
    }
    return SetSource::TextFile;
}

void SpokenSetDialog::browse() {
    const QString path = QFileDialog::getOpenFileName(
        this, needsFile() && source() == SetSource::Calls ? tr("Callsign list") : tr("Text file"),
        ui.fileEdit->text(), tr("Text files (*.txt *.scp);;All files (*)"));
    if (!path.isEmpty()) {
        ui.fileEdit->setText(path);
    }
}

// A source that reads a file needs one; the file itself is read when the set is made.
void SpokenSetDialog::acceptIfComplete() {
    if (needsFile() && ui.fileEdit->text().trimmed().isEmpty()) {
        ui.voiceLabel->setText(tr("Choose the file first (Browse...)."));
        ui.fileEdit->setFocus();
        return;
    }
    remember();
    accept();
}

exporter::SpokenSetRequest SpokenSetDialog::chosen() const {
    exporter::SpokenSetRequest request = spokenSetRequest(speech_);
    request.items.source = source();
    request.items.path = needsFile() ? QFile::encodeName(ui.fileEdit->text()).toStdString() : "";
    request.items.lesson = ui.lessonBox->value();
    request.items.count = ui.countBox->value();
    exporter::SpokenSetShape& shape = request.shape;
    shape.wpm = ui.wpmBox->value();
    shape.effectiveWpm = isOff(ui.effectiveBox->value()) ? 0.0 : ui.effectiveBox->value();
    shape.pauseMs = milliseconds(ui.pauseBox->value());
    shape.gapMs = milliseconds(ui.gapBox->value());
    shape.morseRepeats = ui.morseRepeatsBox->value();
    shape.voiceRepeats = ui.voiceRepeatsBox->value();
    if (ui.fixedPitchButton->isChecked()) {
        shape.pitchHz = ui.pitchBox->value();
    }
    shape.courtesyTone = ui.courtesyBox->isChecked();
    shape.riseMs = riseMs_;
    return request;
}

QString SpokenSetDialog::suggestedTarget() const {
    if (needsFile() && !ui.fileEdit->text().isEmpty()) {
        return ui.fileEdit->text();
    }
    const QString names[] = {
        QStringLiteral("spoken-words"),    QStringLiteral("spoken-lesson-%1"),
        QStringLiteral("spoken-words-%1"), QStringLiteral("spoken-calls"),
        QStringLiteral("spoken-calls"),    QStringLiteral("spoken-abbreviations")};
    QString name = names[ui.sourceBox->currentIndex()];
    if (name.contains(QLatin1String("%1"))) {
        name = name.arg(ui.lessonBox->value());
    }
    return QDir::home().filePath(name);
}

} // namespace tonewick::forms

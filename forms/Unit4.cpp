#include "forms/Unit4.h"

#include "copy/copy_check.h"
#include "copy/exact_copy.h"
#include "forms/caption_fit.h"
#include "forms/command.h"
#include "forms/copy_check_view.h"
#include "forms/design_fonts.h"
#include "forms/text_box_limit.h"
#include "forms/window_keys.h"
#include "loading/encoder_text.h"
#include "session/playback_session.h"
#include "limits/limits.h"

#include <QEvent>

#include <algorithm>

namespace {

std::string encoderText(const QString& text) {
    return tonewick::loading::toEncoderText(text);
}

// Morse has no letter case: a group drawn in small letters and copied in capitals is right.
// Anything else must be the character drawn; one the encoder has no byte for is none.
bool sameCopy(const QString& drawn, const QString& copied) {
    return tonewick::copy::isExactCopy(encoderText(drawn), encoderText(copied));
}

bool isMouseDown(const QEvent* event) {
    // The second press of a double click arrives as a double-click event of its own.
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonDblClick;
}

} // namespace

TForm4::TForm4(tonewick::session::PlaybackSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), session_(session) {
    ui.setupUi(this);
    ui.SpinEdit1->setRange(tonewick::settings::limits::randomLength.low,
                           tonewick::settings::limits::randomLength.high);
    ui.SpinEdit1->setValue(tonewick::settings::limits::randomLength.initial);
    // Window descriptions keep no place for a top-level window.
    move(200, 105);
    tonewick::forms::applyDesignFont(*this, 11);
    tonewick::forms::applyDesignFont(*ui.Label1, 19);
    tonewick::forms::applyDesignFont(*ui.Label6, 19);
    tonewick::forms::fitCaptions(*this);
    connectControls();
    tonewick::forms::tellWhenFull(*ui.Edit1);
    ui.Edit1->installEventFilter(this);
    ui.Button4->installEventFilter(this);
    tonewick::forms::closeOnEscape(*this);
    tonewick::forms::keepMnemonicsOutOf(*ui.Edit1);
    FormCreate();
}

void TForm4::connectControls() {
    using tonewick::forms::command;
    // Arrow keys move the check within the group without a click; the class follows it.
    const auto onChecked = [this](QRadioButton* button, void (TForm4::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                (this->*handler)();
            }
        });
    };
    onChecked(ui.RadioButton1, &TForm4::RadioButton1Click);
    onChecked(ui.RadioButton2, &TForm4::RadioButton2Click);
    onChecked(ui.RadioButton3, &TForm4::RadioButton3Click);
    onChecked(ui.RadioButton4, &TForm4::RadioButton4Click);
    connect(ui.Button1, &QPushButton::clicked, this, command(this, &TForm4::Button1Click));
    connect(ui.Button2, &QPushButton::clicked, this, command(this, &TForm4::Button2Click));
    connect(ui.Button3, &QPushButton::clicked, this, command(this, &TForm4::Button3Click));
    // Enter in the answer box verifies, as the Verify button beside it does.
    connect(ui.Edit1, &QLineEdit::returnPressed, this, command(this, &TForm4::Button2Click));
}

void TForm4::FormCreate() {
    RadioButton1Click();
}

void TForm4::RadioButton1Click() {
    randomSequence_.selectClass(tonewick::drills::kLetters);
}

void TForm4::RadioButton2Click() {
    randomSequence_.selectClass(tonewick::drills::kNumbers);
}

void TForm4::RadioButton3Click() {
    randomSequence_.selectClass(tonewick::drills::kSimbols);
}

void TForm4::RadioButton4Click() {
    randomSequence_.selectClass(tonewick::drills::kAll);
}

int TForm4::classIndex() const {
    const QRadioButton* buttons[] = {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3,
                                     ui.RadioButton4};
    const auto checked =
        std::find_if(std::begin(buttons), std::end(buttons),
                     [](const QRadioButton* button) { return button->isChecked(); });
    return checked == std::end(buttons) ? 0 : static_cast<int>(checked - std::begin(buttons));
}

int TForm4::groupLength() const {
    return ui.SpinEdit1->value();
}

// Checking a button runs its handler, as a click would.
void TForm4::restoreChoices(int classIndex, int length) {
    QRadioButton* buttons[] = {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.RadioButton4};
    if (classIndex >= 0 && classIndex < static_cast<int>(std::size(buttons))) {
        buttons[classIndex]->setChecked(true);
    }
    ui.SpinEdit1->setValue(length);
}

void TForm4::Button1Click() {
    ui.Label6->clear();
    showMarkedCopy({});
    ui.Edit2->clear();
    ui.Edit1->clear();
    randomSequence_.reseedFromClock();
    // A number typed outside the range, or no number at all, is corrected here as it would
    // be when the box loses the focus.
    ui.SpinEdit1->interpretText();
    const std::string group = drawGroup(ui.SpinEdit1->value());
    ui.Edit2->setText(tonewick::loading::fromEncoderText(group));
    checkPending_ = !group.empty();
}

std::string TForm4::drawGroup(int length) {
    if (!ui.CheckBox1->isChecked() || !weightsProvider_) {
        return randomSequence_.generate(length);
    }
    const auto characterClass = randomSequence_.characterClass();
    const std::string pool(
        tonewick::drills::randomPool.substr(static_cast<std::size_t>(characterClass.poolStart),
                                            static_cast<std::size_t>(characterClass.poolCount)));
    return randomSequence_.generateWeighted(length, weightsProvider_(pool));
}

void TForm4::Button3Click() {
    session_.playText(tonewick::loading::toEncoderText(ui.Edit2->text()));
}

void TForm4::Button2Click() {
    if (sameCopy(ui.Edit2->text(), ui.Edit1->text())) {
        //: the verdict when the copy is the sequence
        showVerdict(tr("OK"), Qt::blue);
    } else {
        showVerdict(tr("Wrong"), Qt::red);
    }
    const tonewick::copy::CopyCheck check =
        tonewick::copy::checkCopy(encoderText(ui.Edit2->text()), encoderText(ui.Edit1->text()));
    showMarkedCopy(check);
    recordCheck(check);
}

// Only the first Verify of a group counts: answers mended after the verdict would hide what
// was missed.
void TForm4::recordCheck(const tonewick::copy::CopyCheck& check) {
    if (!checkPending_) {
        return;
    }
    checkPending_ = false;
    // The speeds as the read-out shows them: the group was spaced as the next script is.
    emit copyChecked({tonewick::progress::recordTime(),
                      tonewick::progress::kRandomDrill,
                      0,
                      session_.characterWpm(),
                      session_.effectiveWpm(),
                      check.marks,
                      {}});
}

// Beside the verdict, which compares exactly, the one copy check shows which characters
// were wrong; in words for a screen reader.
void TForm4::showMarkedCopy(const tonewick::copy::CopyCheck& check) {
    ui.markedCopyLabel->setText(tonewick::forms::markedCopyHtml(check));
    ui.markedCopyLabel->setAccessibleDescription(
        check.marks.empty() ? QString()
                            : tonewick::forms::mistakesText(check, encoderText(ui.Edit2->text())));
}

void TForm4::showVerdict(const QString& verdict, const QColor& colour) {
    QPalette palette = ui.Label6->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui.Label6->setPalette(palette);
    ui.Label6->setText(verdict);
    // A longer language's verdict grows its label, and what it would cover moves along.
    tonewick::forms::fitCaptions(*this);
}

void TForm4::Edit1MouseDown() {
    Button3Click();
}

void TForm4::Button4MouseDown() {
    ui.Edit2->setVisible(true);
}

void TForm4::Button4MouseUp() {
    ui.Edit2->setVisible(false);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.Edit1 && isMouseDown(event)) {
        tonewick::forms::runCommand([this] { Edit1MouseDown(); }, this);
    } else if (watched == ui.Button4 && isMouseDown(event)) {
        Button4MouseDown();
    } else if (watched == ui.Button4 && event->type() == QEvent::MouseButtonRelease) {
        Button4MouseUp();
    }
    return QWidget::eventFilter(watched, event);
}

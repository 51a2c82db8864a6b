#include "forms/Unit3.h"

#include "course/typed_keys.h"
#include "forms/caption_fit.h"
#include "forms/command.h"
#include "forms/design_fonts.h"
#include "loading/encoder_text.h"
#include "forms/window_keys.h"
#include "session/playback_session.h"

#include <QKeyEvent>

#include <array>

namespace {

// Every on-screen key and the character it plays: the capital for letter keys.
struct KeyButton {
    QPushButton* Ui_TForm3::*button;
    char character;
};

constexpr std::array<KeyButton, 40> kKeyButtons{{
    {&Ui_TForm3::Button1, 'A'},  {&Ui_TForm3::Button2, 'S'},  {&Ui_TForm3::Button3, 'D'},
    {&Ui_TForm3::Button4, 'F'},  {&Ui_TForm3::Button5, 'G'},  {&Ui_TForm3::Button6, 'H'},
    {&Ui_TForm3::Button7, 'J'},  {&Ui_TForm3::Button8, 'K'},  {&Ui_TForm3::Button9, 'L'},
    {&Ui_TForm3::Button10, ';'}, {&Ui_TForm3::Button11, 'Z'}, {&Ui_TForm3::Button12, 'X'},
    {&Ui_TForm3::Button13, 'C'}, {&Ui_TForm3::Button14, 'V'}, {&Ui_TForm3::Button15, 'B'},
    {&Ui_TForm3::Button16, 'N'}, {&Ui_TForm3::Button17, 'M'}, {&Ui_TForm3::Button18, ','},
    {&Ui_TForm3::Button19, 'Q'}, {&Ui_TForm3::Button20, 'W'}, {&Ui_TForm3::Button21, 'E'},
    {&Ui_TForm3::Button22, 'R'}, {&Ui_TForm3::Button23, 'T'}, {&Ui_TForm3::Button24, 'U'},
    {&Ui_TForm3::Button25, 'Y'}, {&Ui_TForm3::Button26, 'I'}, {&Ui_TForm3::Button27, 'O'},
    {&Ui_TForm3::Button28, 'P'}, {&Ui_TForm3::Button29, ':'}, {&Ui_TForm3::Button30, '1'},
    {&Ui_TForm3::Button31, '2'}, {&Ui_TForm3::Button32, '3'}, {&Ui_TForm3::Button33, '4'},
    {&Ui_TForm3::Button34, '5'}, {&Ui_TForm3::Button35, '6'}, {&Ui_TForm3::Button36, '7'},
    {&Ui_TForm3::Button37, '8'}, {&Ui_TForm3::Button38, '9'}, {&Ui_TForm3::Button39, '0'},
    {&Ui_TForm3::Button40, '.'},
}};

} // namespace

TForm3::TForm3(tonewick::session::PlaybackSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), session_(session) {
    ui.setupUi(this);
    // Window descriptions keep no place for a top-level window.
    move(177, 140);
    tonewick::forms::applyDesignFont(*this, 11);
    tonewick::forms::applyDesignFont(*ui.Label1, 21);
    tonewick::forms::fitCaptions(*this);
    connectKeys();
    ui.Edit1->installEventFilter(this);
    tonewick::forms::closeOnEscape(*this);
}

// Each ButtonNClick is this one connection with the key's own character.
void TForm3::connectKeys() {
    for (const KeyButton& key : kKeyButtons) {
        const char character = key.character;
        connect(ui.*key.button, &QPushButton::clicked, this, [this, character] {
            tonewick::forms::runCommand([&] { playCharacter(character); }, this);
        });
    }
}

void TForm3::playCharacter(char character) {
    session_.playCharacter(static_cast<unsigned char>(character));
}

// Every key pressed here sounds at once: while the window is shown, the sound output's
// queue stays short.
void TForm3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    session_.setInteractive(true);
    FormShow();
}

void TForm3::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    session_.setInteractive(false);
}

void TForm3::FormShow() {
    ui.Edit1->setFocus(Qt::OtherFocusReason);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.Edit1 && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        tonewick::forms::runCommand([&] { Edit1KeyPress(typed); }, this);
    }
    // The key always goes on to the box: typing shows every character, sounded or not.
    return QWidget::eventFilter(watched, event);
}

void TForm3::Edit1KeyPress(const QString& typed) {
    const std::string bytes = tonewick::loading::toEncoderText(typed);
    if (bytes.size() != 1 || static_cast<unsigned char>(bytes.front()) > 0x7F) {
        return;
    }
    const char character = bytes.front();
    if (tonewick::drills::playsWhenTyped(static_cast<unsigned char>(character))) {
        playCharacter(character);
    }
}

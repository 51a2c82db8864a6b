#pragma once

#include "ui_Unit3.h"

#include <QWidget>

class TForm1;

/// @brief The Keyboard window: every key clicked on the on-screen keyboard, and every letter,
/// digit or accepted mark typed into its box, sounds its Morse code through the main window.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(TForm1& form1, QWidget* parent = nullptr);

    /// @brief What every key does: a new one-character script, played by the main window's
    /// Play action.
    void playCharacter(char character);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectKeys();
    void FormShow();
    void Edit1KeyPress(const QString& typed);

    Ui::TForm3 ui;
    TForm1& form1_;
};

#pragma once

#include "ui_Unit3.h"

#include <QWidget>

class TForm1;

/// @brief The Keyboard window: every key pressed sounds its Morse code.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(TForm1& form1, QWidget* parent = nullptr);

private:
    Ui::TForm3 ui;
    [[maybe_unused]] TForm1& form1_;
};

#pragma once

#include "ui_Unit4.h"

#include <QWidget>

class TForm1;

/// @brief The Random window: sounds a random group and checks what the user copied.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(TForm1& form1, QWidget* parent = nullptr);

private:
    Ui::TForm4 ui;
    [[maybe_unused]] TForm1& form1_;
};

#pragma once

#include "ui_Unit2.h"

#include <QWidget>

class TForm1;

/// @brief The Load File window: the user picks a text file and loads it into the main window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1, QWidget* parent = nullptr);

private:
    Ui::TForm2 ui;
    [[maybe_unused]] TForm1& form1_;
};

#include "forms/Unit2.h"

#include "app/Unit1.h"
#include "app/design_fonts.h"

TForm2::TForm2(TForm1& form1, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), form1_(form1) {
    ui.setupUi(this);
    move(205, 243);
    tonewick::app::applyDesignFont(*this, 11);
}

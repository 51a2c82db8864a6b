#include "forms/Unit4.h"

#include "app/Unit1.h"
#include "app/design_fonts.h"

TForm4::TForm4(TForm1& form1, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), form1_(form1) {
    ui.setupUi(this);
    move(200, 105);
    tonewick::app::applyDesignFont(*this, 11);
}

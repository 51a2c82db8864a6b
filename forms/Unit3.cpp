#include "forms/Unit3.h"

#include "app/Unit1.h"
#include "app/design_fonts.h"

TForm3::TForm3(TForm1& form1, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), form1_(form1) {
    ui.setupUi(this);
    move(177, 140);
    tonewick::app::applyDesignFont(*this, 11);
}

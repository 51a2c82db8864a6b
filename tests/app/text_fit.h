#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every caption of a window, shown whole: each label, button, check box, radio button and
// group box title among the descendants of @p window is as wide as its text needs, and lies
// inside the window and every box around it. Returns one line for each caption that is cut.
// Each page of a tab widget is looked at in turn, as shown; what the window hides is not
// seen, so it is not looked at.
QStringList clippedTexts(QWidget& window);

// Controls of @p window placed by hand that lie over one another: a caption grown to its text
// must push its neighbours along, not cover them. Returns one line for each pair.
QStringList coveredControls(QWidget& window);

#include "forms/design_fonts.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace tonewick::forms {

namespace {

// The windows name fonts of another desktop; these are their nearest free relatives.
QStringList fallbackFamilies(const QString& family) {
    if (family == QLatin1String("Comic Sans MS")) {
        return {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    }
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Liberation Sans")};
}

} // namespace

void applyDesignFont(QWidget& widget, int pixelHeight) {
    QFont font = widget.font();
    const QString family = font.family();
    font.setFamilies(QStringList{family} + fallbackFamilies(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    widget.setFont(font);
}

} // namespace tonewick::forms

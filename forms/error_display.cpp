#include "forms/error_display.h"

#include <QMessageBox>

#include <exception>

namespace tonewick::forms {

QString errorDisplayText(const QString& text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void showError(const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                    errorDisplayText(text), QMessageBox::Ok, parent);
    box.exec();
}

TonewickApplication::TonewickApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TonewickApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()), activeWindow());
        return false;
    }
}

} // namespace tonewick::forms

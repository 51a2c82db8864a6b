#include "forms/error_display.h"

#include "l10n/error_words.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <array>
#include <exception>

namespace tonewick::forms {

namespace {

// A translation in Japanese or Chinese ends its sentence with a full stop of its own script.
bool endsWithIdeographicStop(const QString& text) {
    constexpr std::array<char16_t, 4> stops{u'\u3002', u'\uFF0E', u'\uFF01', u'\uFF1F'};
    return std::find(stops.begin(), stops.end(), text.back().unicode()) != stops.end();
}

} // namespace

QString errorDisplayText(const QString& text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.') && !endsWithIdeographicStop(text)) {
        return text + QLatin1Char('.');
    }
    return text;
}

namespace {

int screenWidth(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().width() : 800;
}

} // namespace

QString fittedToScreen(const QString& text, const QWidget* parent) {
    const QFontMetrics metrics(parent != nullptr ? parent->font() : QApplication::font());
    const int widest = screenWidth(parent) * 2 / 3;
    QString fitted;
    qsizetype at = 0;
    while (at < text.size()) {
        // A word runs to the next blank or line break; the blanks stay as they were.
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) {
            ++end;
        }
        const QString word = text.mid(at, end - at);
        fitted += metrics.horizontalAdvance(word) > widest
                      ? metrics.elidedText(word, Qt::ElideMiddle, widest)
                      : word;
        for (; end < text.size() && text[end].isSpace(); ++end) {
            fitted += text[end];
        }
        at = end;
    }
    return fitted.size() > kLongestMessage ? fitted.left(kLongestMessage) + QChar(0x2026) : fitted;
}

void showError(const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                    fittedToScreen(errorDisplayText(text), parent), QMessageBox::Ok, parent);
    box.exec();
}

void showNotice(const QString& text, QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                                fittedToScreen(text, parent), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

TonewickApplication::TonewickApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TonewickApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(l10n::errorText(error), activeWindow());
        return false;
    }
}

} // namespace tonewick::forms

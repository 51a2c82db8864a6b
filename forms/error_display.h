#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace tonewick::forms {

/// @brief The application title: the caption of every message the program shows.
inline constexpr char kApplicationTitle[] = "Tonewick 2";

/// @brief The text the error display shows for @p text: a full stop is appended when the
/// last character sorts after ".", so "File not found" reads "File not found.".
QString errorDisplayText(const QString& text);

/// @brief The application's standard error display: a message box captioned with the
/// application title, a stop icon and an OK button. Returns when the user closes it.
void showError(const QString& text, QWidget* parent = nullptr);

/// @brief The application object. A command reports an error by throwing a std::exception;
/// handlers connected through command() (app/command.h) catch it at their edge. Anything an
/// event handler lets escape is caught here as a last resort: its what() is shown by
/// showError and the event loop goes on.
class TonewickApplication : public QApplication {
    Q_OBJECT
public:
    TonewickApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tonewick::forms

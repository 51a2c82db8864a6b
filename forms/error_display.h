#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace tonewick::forms {

/// @brief The application title: the caption of every message the program shows.
inline constexpr char kApplicationTitle[] = "Tonewick 2";

/// @brief The text the error display shows for @p text: a full stop is appended when the
/// last character sorts after ".", so "File not found" reads "File not found."; a text that
/// ends with an ideographic full stop, exclamation or question mark ("。") is left as it is.
QString errorDisplayText(const QString& text);

/// @brief @p text as a message box can show it on the screen @p parent is on: each word wider
/// than two thirds of the screen cut in its middle ("…"), and the whole cut after
/// kLongestMessage characters. A name a file or a setting brought in (a megabyte of it, say)
/// never makes a box wider or taller than the screen; ordinary texts stay as they are.
QString fittedToScreen(const QString& text, const QWidget* parent = nullptr);
/// @brief The most characters a message box shows.
inline constexpr qsizetype kLongestMessage = 2000;

/// @brief The application's standard error display: a message box captioned with the
/// application title, a stop icon and an OK button. Returns when the user closes it.
void showError(const QString& text, QWidget* parent = nullptr);

/// @brief A warning that stops nothing: a box captioned with the application title, a warning
/// icon and OK, shown over @p parent and gone when closed; returns at once.
void showNotice(const QString& text, QWidget* parent);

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

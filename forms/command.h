#pragma once

#include "forms/error_display.h"
#include "l10n/error_words.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <type_traits>
#include <utility>

namespace tonewick::forms {

/// @brief Runs @p body as one command of the program: a std::exception it throws ends the
/// command and is shown by the standard error display (over @p parent); then it returns.
template <typename Body> void runCommand(Body&& body, QWidget* parent = nullptr) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        showError(l10n::errorText(error), parent);
    }
}

/// @brief A slot that runs @p handler of @p receiver as a command, for connect():
/// `connect(button, &QPushButton::clicked, this, command(this, &TForm2::Button1Click));`
///
/// Qt's widget code is built without exception support, so an exception must not leave a slot: the
/// error is caught here, at the edge of the handler, rather than after it has unwound
/// through Qt's frames. (TonewickApplication::notify is the net for anything missed.)
template <typename Receiver, typename Class, typename... Args>
auto command(Receiver* receiver, void (Class::*handler)(Args...)) {
    static_assert(std::is_base_of_v<Class, Receiver>);
    return [receiver, handler](Args... args) {
        QWidget* parent = nullptr;
        if constexpr (std::is_base_of_v<QWidget, Receiver>) {
            parent = receiver;
        }
        runCommand([&] { (receiver->*handler)(args...); }, parent);
    };
}

} // namespace tonewick::forms

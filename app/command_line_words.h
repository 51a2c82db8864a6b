#pragma once

#include <QCoreApplication>

namespace tonewick::app {

/// @brief The command line's help and messages, in the language of the run.
class CommandLineWords {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace tonewick::app

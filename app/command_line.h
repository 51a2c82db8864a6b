#pragma once

#include "app/command_line_band.h"
#include "app/command_line_spoken.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tonewick::app {

/// @brief What `tonewick --export OUT ... FILE` asks for; what is not given comes from the
/// user's settings.
struct ExportRequest {
    QString output;
    QString input;
    std::optional<int> tickMs;
    std::optional<double> effectiveWpm;
    std::optional<int> note;
    std::optional<int> program;          ///< counted from 0, as MIDI sends it
    BandRequest band;                    ///< the click-free tone and the band
    std::optional<SpokenRequest> spoken; ///< a spoken set in place of the text FILE
};

/// @brief What the command line asks the program to do.
struct CommandLine {
    enum class Action { StartWindows, Export, ListOutputs, ShowHelp, ShowVersion, ListVoices };
    Action action = Action::StartWindows;
    QString startFile; ///< StartWindows: the file to load at start; empty for none
    ExportRequest exportRequest;
};

/// @brief The command line read, or a usage error's one-line text.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    QString usageError;
};

/// @brief Reads the arguments (the program name first). Qt's own window options (-platform,
/// -style, ...) are let through for the application object.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

/// @brief Does what the command line asks that needs no window (help, version, the list of
/// outputs, an export) with no more than a core application object, so that it runs without
/// a display. Returns the exit code: 0 done, 1 a failure, 2 a usage error; nothing when the
/// windows should start, with @p startFile the file to load.
std::optional<int> runCommandLine(int argc, char** argv, QString& startFile);

} // namespace tonewick::app

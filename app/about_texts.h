#pragma once

#include <QString>

namespace tonewick::app {

/// @brief Versions of the libraries the program runs on, as they report themselves.
struct LibraryVersions {
    QString qt;
    QString rtmidi;
    QString fluidsynth;
};

LibraryVersions libraryVersions();

/// @brief "About": the program's name and version, the output in use, the library versions.
QString aboutText(const QString& outputInUse);

/// @brief "Acknowledges": the libraries the program is built on, with their licences.
QString acknowledgementsText();

} // namespace tonewick::app

#pragma once

#include <QString>

class QWidget;

namespace tonewick::forms {

/// @brief The save dialog of File / Export: asks where to write, offering the four types.
/// The type is the chosen name's extension; a name typed without one gets the extension of
/// the type chosen in the dialog. Starts beside @p loadedFile, named after it, when there is
/// one. Returns the chosen path; empty when the user cancels.
QString askExportTarget(QWidget* parent, const QString& loadedFile);

} // namespace tonewick::forms

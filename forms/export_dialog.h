#pragma once

#include <QString>

class QWidget;

namespace tonewick::forms {

/// @brief The save dialog of an export: asks where to write, offering every type. The type is
/// the chosen name's extension; a name typed without one gets the extension of the type
/// chosen in the dialog. Starts beside @p loadedFile, named after it, when there is one. Its
/// title says what is written (@p description: "the loaded file cq.txt"), when given.
/// Returns the chosen path; empty when the user cancels.
QString askExportTarget(QWidget* parent, const QString& loadedFile,
                        const QString& description = {});

} // namespace tonewick::forms

#pragma once

#include <QString>

namespace tonewick::forms {

/// @brief The name the output @p displayName is shown by: the built-in synthesizer's in the
/// language spoken, a port's as the system names it. The settings keep an output by its
/// display name, which stays as the catalog of outputs gives it in every language.
QString outputShownName(const QString& displayName);

} // namespace tonewick::forms

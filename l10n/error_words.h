#pragma once

#include <QString>

#include <exception>

namespace tonewick::l10n {

/// @brief What the user is told of @p error, whatever threw it: the libraries below the
/// windows throw a code and its values (a file's error number, a list's report, the memory a
/// script would take), which are phrased here; every other exception already holds its
/// sentence in what(). The one way an error becomes words, for the windows' commands, the
/// workers that load and export, and the command line.
QString errorText(const std::exception& error);

/// @brief errorText() of the exception @p error holds; empty for none.
QString errorText(const std::exception_ptr& error);

} // namespace tonewick::l10n

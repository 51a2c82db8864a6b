#pragma once

#include "app/command_line.h"

namespace tonewick::app {

/// @brief Exports the request's text file without a window: settings not given are the
/// user's, progress goes to standard error when it is a terminal, an error is one line
/// there. Returns the exit code: 0 written, 1 failed.
int runExport(const ExportRequest& request);

} // namespace tonewick::app

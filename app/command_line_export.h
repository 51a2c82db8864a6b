#pragma once

#include "app/command_line.h"
#include "loading/memory_budget.h"

namespace tonewick::app {

/// @brief Exports the request's text file without a window: settings not given are the
/// user's, progress goes to standard error when it is a terminal, an error is one line
/// there. The text is loaded as the window loads it (loadFileScript), refused when its
/// script would take more than half of what @p freeMemory reports. Returns the exit code:
/// 0 written, 1 failed.
int runExport(const ExportRequest& request,
              const loading::FreeMemory& freeMemory = loading::systemFreeMemory);

} // namespace tonewick::app

#pragma once

#include "playback/output_catalog.h"

#include <QFuture>

#include <vector>

namespace tonewick::playback {

/// @brief listOutputs() on a thread of its own, for a window that must not wait: a JACK server
/// that is slow to answer, or stopped, holds a probe up for as long as it likes. Neither the
/// caller nor the program's end waits for that thread. While one listing runs, asking again
/// gives the same one rather than a second probe stuck behind the first.
QFuture<std::vector<OutputChoice>> listOutputsInBackground();

} // namespace tonewick::playback

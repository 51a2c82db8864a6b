#pragma once

#include <QString>

class QMimeData;

namespace tonewick::app {

/// @brief The first local file among the URLs of @p data (a drag from a file manager);
/// empty when it carries none.
QString droppedFile(const QMimeData* data);

} // namespace tonewick::app

#pragma once

#include <QCoreApplication>

namespace tonewick::exporter {

/// @brief The exports' sentences, translated where they are made (on the export's worker too:
/// the catalogues are read-only once loaded).
class ExportWords {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

} // namespace tonewick::exporter

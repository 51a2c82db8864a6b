#include "forms/output_names.h"

#include "playback/output_catalog.h"

#include <QCoreApplication>

namespace tonewick::forms {

QString outputShownName(const QString& displayName) {
    if (displayName == QString::fromStdString(playback::builtInSynthesizer().displayName)) {
        return QCoreApplication::translate("OutputDialog", "Built-in synthesizer");
    }
    return displayName;
}

} // namespace tonewick::forms

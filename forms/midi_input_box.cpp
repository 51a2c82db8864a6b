#include "forms/midi_input_box.h"

#include "keying/keying_service.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

namespace tonewick::forms {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("MidiInputBox", text);
}

} // namespace

// The list keeps the choice while it is looked for, so the learner sees what is kept.
void showMidiInputs(QComboBox& box, const QList<keying::MidiInputChoice>& sources,
                    const QString& chosen) {
    box.clear();
    box.addItem(tr("None"), QString());
    for (const auto& source : sources) {
        box.addItem(source.label, source.id);
    }
    box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

QString midiInputsStatus(const QString& jackPort, const QString& error) {
    QString status = jackPort.isEmpty() ? tr("No JACK server runs, so there is no JACK key input.")
                                        : tr("Anything connected to %1 keys too.").arg(jackPort);
    return error.isEmpty() ? status : error + QLatin1Char(' ') + status;
}

QString midiInputsLookingText() {
    return tr("Looking for MIDI inputs\u2026");
}

} // namespace tonewick::forms

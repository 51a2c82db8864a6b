#include "forms/midi_input_box.h"

#include "keying/keying_service.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

namespace tonewick::forms {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class MidiInputWords {
    Q_DECLARE_TR_FUNCTIONS(MidiInputBox)
};

// The list keeps the choice while it is looked for, so the learner sees what is kept.
void showMidiInputs(QComboBox& box, const QList<keying::MidiInputChoice>& sources,
                    const QString& chosen) {
    box.clear();
    box.addItem(MidiInputWords::tr("None"), QString());
    for (const auto& source : sources) {
        box.addItem(source.label, source.id);
    }
    box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

QString midiInputsStatus(const QString& jackPort, const QString& error) {
    QString status = jackPort.isEmpty() ? MidiInputWords::tr("No JACK server runs, so there is no JACK key input.")
                                        : MidiInputWords::tr("Anything connected to %1 keys too.").arg(jackPort);
    return error.isEmpty() ? status : error + QLatin1Char(' ') + status;
}

QString midiInputsLookingText() {
    return MidiInputWords::tr("Looking for MIDI inputs\u2026");
}

} // namespace tonewick::forms

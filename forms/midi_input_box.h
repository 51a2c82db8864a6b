#pragma once

#include <QList>
#include <QString>

class QComboBox;

namespace tonewick::keying {
struct MidiInputChoice;
}

namespace tonewick::forms {

/// @brief Fills @p box with "None" and the MIDI sources a key adapter may be, @p chosen
/// ("API|port", as the keying service keeps it) selected.
void showMidiInputs(QComboBox& box, const QList<keying::MidiInputChoice>& sources,
                    const QString& chosen);

/// @brief What the line under the box says once the inputs are found: where else a key can
/// key from (@p jackPort, empty when no JACK server runs), after @p error when the chosen
/// source could not be opened.
QString midiInputsStatus(const QString& jackPort, const QString& error);

/// @brief The line while the inputs are looked for.
QString midiInputsLookingText();

} // namespace tonewick::forms

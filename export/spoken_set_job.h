#pragma once

#include "export/export_job.h"
#include "export/export_settings.h"
#include "export/spoken_set.h"
#include "speech/speech_synth.h"
#include "speech/spoken_set_items.h"

#include <QString>

namespace tonewick::exporter {

/// @brief A spoken set as the window and the command line ask for it: where its items come
/// from, the voice that says them, how they sound.
struct SpokenSetRequest {
    speech::SetRequest items;
    speech::SpeechSettings voice;
    SpokenSetShape shape;
};

/// @brief Throws ExportError when @p target names a file that cannot hold a voice (MIDI).
void checkSpokenSetTarget(const QString& target);

/// @brief What the set's file says about itself and its progress dialog says it writes:
/// the source, the lesson, the speed.
ExportTags spokenSetTags(const SpokenSetRequest& request);
QString spokenSetDescription(const SpokenSetRequest& request);

/// @brief The set's timeline: its items read (a file through the same checks as Read File),
/// each said by espeak-ng and brought to the export's rate, all laid out. @p progress hears
/// from 0 to 1 as the items are spoken; false from it stops (nothing is returned then).
/// Throws ExportError in the user's words: a file that cannot be read, a source with
/// nothing to send, no such lesson, a missing word list, speech that cannot start, a voice
/// not installed or one that fails. Call it off the GUI thread: it reads and renders.
std::optional<SpokenSetLayout> prepareSpokenSet(const SpokenSetRequest& request,
                                                const ExportProgress& progress);

/// @brief A set ready to export: the job (its timeline made on the export's worker by
/// prepareSpokenSet) and the settings to write it with.
struct SpokenSetExport {
    ExportJob job;
    ExportSettings settings;
};

/// @brief The export of @p request with @p base (the user's sound, level and band; a seed,
/// else one is drawn): one seed for the drawn pitches, the generated calls and the band; the
/// band's fading on each item's Morse, its noise, static and other stations around the
/// set's pitch (the middle of the drawn pitches when they vary); no instrument, for the
/// Morse is keyed on its own.
SpokenSetExport spokenSetExport(SpokenSetRequest request, ExportSettings base);

} // namespace tonewick::exporter

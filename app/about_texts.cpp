#include "app/about_texts.h"

#include "app_version.h"
#include "forms/error_display.h"
#include "forms/output_names.h"
#include "playback/rtmidi_output.h"
#include "playback/synth_output.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace tonewick::app {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class AboutWords {
    Q_DECLARE_TR_FUNCTIONS(About)
};

LibraryVersions libraryVersions() {
    return {QString::fromLatin1(qVersion()), QString::fromStdString(playback::rtmidiVersion()),
            QString::fromStdString(playback::fluidsynthVersion())};
}

QString aboutText(const QString& outputInUse) {
    const LibraryVersions versions = libraryVersions();
    const QString output = outputInUse.isEmpty()
                               ? AboutWords::tr("none")
                               : forms::outputShownName(outputInUse).toHtmlEscaped();
    return AboutWords::tr("<h3>%1</h3>"
                          "<p>Version %2</p>"
                          "<p>A Morse code trainer for amateur-radio operators.</p>"
                          "<p>Sound output in use: %3</p>"
                          "<p>Qt %4<br>RtMidi %5<br>FluidSynth %6</p>")
        .arg(QString::fromLatin1(forms::kApplicationTitle), QString::fromLatin1(kTonewickVersion),
             output, versions.qt, versions.rtmidi, versions.fluidsynth);
}

QString acknowledgementsText() {
    const LibraryVersions versions = libraryVersions();
    return AboutWords::tr(
               "<p>%1 is built on these free libraries:</p>"
               "<ul>"
               "<li>Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).</li>"
               "<li>RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).</li>"
               "<li>FluidSynth %4: the built-in synthesizer. GNU Lesser General Public "
               "License v2.1 (LGPL-2.1).</li>"
               "</ul>")
        .arg(QString::fromLatin1(forms::kApplicationTitle), versions.qt, versions.rtmidi,
             versions.fluidsynth);
}

} // namespace tonewick::app

#include "l10n/output_words.h"

#include <QCoreApplication>
#include <QStringList>

namespace tonewick::l10n {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class OutputWords {
    Q_DECLARE_TR_FUNCTIONS(SoundOutput)
};

namespace {

using Kind = playback::OutputFailure::Kind;

QString names(const std::vector<std::string>& list) {
    QStringList texts;
    for (const std::string& name : list) {
        texts << QString::fromStdString(name);
    }
    return texts.join(QStringLiteral(", "));
}

QString noSoundfont(const playback::OutputFailure& failure) {
#ifdef __linux__
    //: %1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the
    //: name of a Debian package.
    return OutputWords::tr("The built-in synthesizer found no General MIDI soundfont; the "
                           "package fluid-soundfont-gm provides one (looked for %1). Tonewick "
                           "goes on without sound.")
        .arg(names(failure.tried));
#else
    //: %1: the soundfont files looked for, separated by commas
    return OutputWords::tr("The built-in synthesizer found no General MIDI soundfont (looked "
                           "for %1). Tonewick goes on without sound.")
        .arg(names(failure.tried));
#endif
}

QString soundfontNotLoaded(const playback::OutputFailure& failure) {
    const QString file = QString::fromStdString(failure.soundfont);
    if (failure.detail.empty()) {
        //: %1: the soundfont file
        return OutputWords::tr("The built-in synthesizer could not load the soundfont %1. "
                               "Tonewick goes on without sound.")
            .arg(file);
    }
    //: %1: the soundfont file; %2: the synthesizer's own words (English) for what went wrong
    return OutputWords::tr("The built-in synthesizer could not load the soundfont %1 (%2). "
                           "Tonewick goes on without sound.")
        .arg(file, QString::fromStdString(failure.detail));
}

QString notStarted(const playback::OutputFailure& failure) {
    if (failure.detail.empty()) {
        return OutputWords::tr(
            "The built-in synthesizer could not be started. Tonewick goes on without sound.");
    }
    //: %1: the synthesizer's own words (English) for what went wrong
    return OutputWords::tr("The built-in synthesizer could not be started (%1). Tonewick goes "
                           "on without sound.")
        .arg(QString::fromStdString(failure.detail));
}

} // namespace

QString outputFailureText(const playback::OutputFailure& failure) {
    switch (failure.kind) {
    case Kind::SynthNotStarted:
        return notStarted(failure);
    case Kind::NoSoundfont:
        return noSoundfont(failure);
    case Kind::SoundfontNotLoaded:
        return soundfontNotLoaded(failure);
    case Kind::NothingToSoundThrough:
        //: %1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas.
        //: "Config" > "MIDI-Device" are the main window's menu and its command.
        return OutputWords::tr("The built-in synthesizer has nothing to sound through: no sound "
                               "server answered and no sound card could be opened (tried %1). "
                               "Start the sound server (PulseAudio or PipeWire), or choose a MIDI "
                               "port in \"Config\" > \"MIDI-Device\". Tonewick goes on without "
                               "sound.")
            .arg(names(failure.tried));
    case Kind::SynthNotOpen:
        return OutputWords::tr("The built-in synthesizer is not open.");
    case Kind::MessageNotTaken:
        return OutputWords::tr("The built-in synthesizer does not take this MIDI message.");
    case Kind::MessageRefused:
        return OutputWords::tr("The built-in synthesizer refused a MIDI message.");
    case Kind::StoppedTakingNotes:
        return OutputWords::tr("The built-in synthesizer's sound output has stopped taking notes.");
    case Kind::SoundServerGone:
        //: "Config" > "MIDI-Device" are the main window's menu and its command.
        return OutputWords::tr("The sound server has gone away, so the built-in synthesizer is "
                               "silent. It sounds again as soon as a sound server runs. Start the "
                               "sound server (PulseAudio or PipeWire), or choose a MIDI port in "
                               "\"Config\" > \"MIDI-Device\".");
    case Kind::None:
        break;
    }
    return {};
}

} // namespace tonewick::l10n

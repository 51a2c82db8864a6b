#include "app/command_line_spoken.h"
#include "app/command_line_words.h"

#include "course/koch_course.h"
#include "forms/spoken_set_request.h"
#include "limits/limits.h"
#include "limits/speed_limits.h"
#include "morse/spacing.h"
#include "speech/speech_synth.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tonewick::app {
namespace {

namespace limits = settings::limits;

class BadValue {
public:
    explicit BadValue(QString text) : text(std::move(text)) {}
    QString text;
};

QString number(double value) {
    return QString::number(value, 'g', 4);
}

bool given(const QCommandLineParser& parser, const char* name) {
    return parser.isSet(QString::fromLatin1(name));
}

int whole(const QCommandLineParser& parser, const char* name, settings::Limits<int> range) {
    bool ok = false;
    const int value = parser.value(QString::fromLatin1(name)).toInt(&ok);
    if (!ok || !range.contains(value)) {
        throw BadValue(CommandLineWords::tr("--%1 must be a whole number from %2 to %3")
                           .arg(QLatin1String(name))
                           .arg(range.low)
                           .arg(range.high));
    }
    return value;
}

// Seconds on the command line, milliseconds within.
int seconds(const QCommandLineParser& parser, const char* name, settings::Limits<int> rangeMs) {
    bool ok = false;
    const double value = parser.value(QString::fromLatin1(name)).toDouble(&ok);
    const auto ms = static_cast<int>(std::lround(value * 1000.0));
    if (!ok || !std::isfinite(value) || !rangeMs.contains(ms)) {
        //: %1: the option; %2 and %3: the range in seconds
        throw BadValue(CommandLineWords::tr("--%1 must be a number of seconds from %2 to %3")
                           .arg(QLatin1String(name), number(rangeMs.low / 1000.0),
                                number(rangeMs.high / 1000.0)));
    }
    return ms;
}

QString speedRangeText() {
    const auto characters = settings::characterWpmLimits();
    //: CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of
    //: the character speed; %3: the lowest effective speed
    return CommandLineWords::tr("--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, "
                                "characters from %1 to %2, effective from %3 up to the "
                                "characters' speed (\"25/10\")")
        .arg(number(characters.low), number(characters.high), number(limits::effectiveWpm.low));
}

void readSpeed(const QCommandLineParser& parser, SpokenRequest& request) {
    const QStringList parts = parser.value(QStringLiteral("speed")).split(QLatin1Char('/'));
    bool ok = false;
    const double characters = parts.front().toDouble(&ok);
    ok = ok && parts.size() <= 2;
    double effective = limits::kEffectiveWpmOff;
    if (ok && parts.size() == 2) {
        effective = parts.back().toDouble(&ok);
        ok = ok && limits::effectiveWpm.contains(effective) && effective < characters;
    }
    if (!ok || !settings::characterWpmLimits().contains(characters)) {
        throw BadValue(speedRangeText());
    }
    request.wpm = characters;
    request.effectiveWpm = effective;
}

void readSource(const QCommandLineParser& parser, SpokenRequest& request) {
    using speech::SetSource;
    if (given(parser, "spoken") == given(parser, "spoken-set")) {
        //: TEXTFILE and lesson|words|calls|abbreviations as the help gives them
        throw BadValue(CommandLineWords::tr("a spoken set takes either --spoken TEXTFILE or "
                                            "--spoken-set lesson|words|calls|abbreviations"));
    }
    if (given(parser, "spoken")) {
        request.path = parser.value(QStringLiteral("spoken"));
    } else {
        const QString kind = parser.value(QStringLiteral("spoken-set"));
        const std::pair<const char*, SetSource> kinds[] = {
            {"lesson", SetSource::Lesson},
            {"words", SetSource::Words},
            {"calls", SetSource::Calls},
            {"abbreviations", SetSource::Abbreviations}};
        const auto found = std::find_if(std::begin(kinds), std::end(kinds),
                                        [&kind](const auto& entry) { return kind == entry.first; });
        if (found == std::end(kinds)) {
            //: lesson, words, calls and abbreviations are the values, as typed
            throw BadValue(
                CommandLineWords::tr("--spoken-set must be lesson, words, calls or abbreviations"));
        }
        request.source = found->second;
    }
    const bool lessonSet =
        request.source == SetSource::Lesson || request.source == SetSource::Words;
    if (lessonSet != given(parser, "lesson")) {
        //: %1: the value given to --spoken-set (lesson or words); %2: the last lesson
        throw BadValue(lessonSet
                           ? CommandLineWords::tr("--spoken-set %1 needs --lesson N (1 to %2)")
                                 .arg(parser.value(QStringLiteral("spoken-set")))
                                 .arg(course::kLessonCount)
                           : CommandLineWords::tr("--lesson goes with --spoken-set lesson or "
                                                  "words"));
    }
    if (given(parser, "list") && request.source != SetSource::Calls) {
        throw BadValue(CommandLineWords::tr("--list goes with --spoken-set calls"));
    }
    if (given(parser, "count") && request.source != SetSource::Words &&
        request.source != SetSource::Calls) {
        throw BadValue(CommandLineWords::tr("--count goes with --spoken-set words or calls"));
    }
}

void readShape(const QCommandLineParser& parser, SpokenRequest& request) {
    if (given(parser, "lesson")) {
        request.lesson = whole(parser, "lesson", {1, course::kLessonCount, 1});
    }
    if (given(parser, "list")) {
        request.path = parser.value(QStringLiteral("list"));
    }
    if (given(parser, "count")) {
        request.count = whole(parser, "count", limits::spokenSetCount);
    }
    if (given(parser, "speed")) {
        for (const char* other : {"tick", "wpm", "effective"}) {
            if (given(parser, other)) {
                throw BadValue(CommandLineWords::tr("--speed and --%1 cannot be given together")
                                   .arg(QLatin1String(other)));
            }
        }
        readSpeed(parser, request);
    }
    if (given(parser, "pause")) {
        request.pauseMs = seconds(parser, "pause", limits::spokenPauseMs);
    }
    if (given(parser, "gap")) {
        request.gapMs = seconds(parser, "gap", limits::spokenGapMs);
    }
    if (given(parser, "morse-repeats")) {
        request.morseRepeats = whole(parser, "morse-repeats", limits::spokenMorseRepeats);
    }
    if (given(parser, "voice-repeats")) {
        request.voiceRepeats = whole(parser, "voice-repeats", limits::spokenVoiceRepeats);
    }
    request.randomPitch = given(parser, "random-pitch");
    if (request.randomPitch && given(parser, "tone")) {
        throw BadValue(CommandLineWords::tr("--random-pitch and --tone cannot be given together"));
    }
    request.courtesyTone = given(parser, "courtesy-tone");
}

void readVoice(const QCommandLineParser& parser, SpokenRequest& request) {
    if (given(parser, "voice")) {
        request.voice = parser.value(QStringLiteral("voice"));
    }
    if (given(parser, "speech-rate")) {
        request.speechRateWpm = whole(parser, "speech-rate", limits::speechRateWpm);
    }
    if (given(parser, "spelling")) {
        const QString spelling = parser.value(QStringLiteral("spelling"));
        if (spelling != QLatin1String("itu") && spelling != QLatin1String("letters")) {
            //: itu and letters are the values, as typed
            throw BadValue(CommandLineWords::tr("--spelling must be itu or letters"));
        }
        request.spellAsLetters = spelling == QLatin1String("letters");
    }
    request.sayMeanings = given(parser, "meanings");
}

// A spoken set's Morse is a keyed sine of its own: no MIDI note or instrument plays it.
void refuseInstrument(const QCommandLineParser& parser) {
    for (const char* name : {"pitch", "instrument"}) {
        if (given(parser, name)) {
            //: HZ names the argument of --tone as the help does
            throw BadValue(CommandLineWords::tr("--%1 does not go with a spoken set, whose Morse "
                                                "is a sine: --tone HZ sets its pitch")
                               .arg(QLatin1String(name)));
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: FILE names the argument as the help does
        throw BadValue(
            CommandLineWords::tr("a spoken set takes no FILE: --spoken names its text file"));
    }
}

} // namespace

QStringList spokenOptionNames() {
    return {QStringLiteral("spoken"),        QStringLiteral("spoken-set"),
            QStringLiteral("lesson"),        QStringLiteral("list"),
            QStringLiteral("count"),         QStringLiteral("speed"),
            QStringLiteral("pause"),         QStringLiteral("gap"),
            QStringLiteral("morse-repeats"), QStringLiteral("voice-repeats"),
            QStringLiteral("random-pitch"),  QStringLiteral("courtesy-tone"),
            QStringLiteral("voice"),         QStringLiteral("speech-rate"),
            QStringLiteral("spelling"),      QStringLiteral("meanings")};
}

void addSpokenOptions(QCommandLineParser& parser) {
    const auto low = [](settings::Limits<int> ms) { return number(ms.low / 1000.0); };
    const auto high = [](settings::Limits<int> ms) { return number(ms.high / 1000.0); };
    const auto initial = [](settings::Limits<int> ms) { return number(ms.initial / 1000.0); };
    parser.addOptions({
        {QStringLiteral("spoken"),
         CommandLineWords::tr(
             "With --export: a spoken set of TEXTFILE's words, each sent in Morse, then "
             "said, then sent again."),
         //: the name the help gives the argument of --spoken
         CommandLineWords::tr("TEXTFILE")},
        {QStringLiteral("spoken-set"),
         //: lesson, words, calls and abbreviations are the values --spoken-set takes, as typed
         CommandLineWords::tr(
             "With --export: a spoken set of a lesson's characters (lesson), common words "
             "of a lesson (words), callsigns (calls) or the abbreviations and Q codes with "
             "their meanings (abbreviations)."),
         //: the name the help gives the argument of --spoken-set
         CommandLineWords::tr("KIND")},
        {QStringLiteral("lesson"),
         //: lesson and words are values of --spoken-set, as typed; %1: the last lesson
         CommandLineWords::tr("The lesson of --spoken-set lesson or words, 1 to %1.")
             .arg(course::kLessonCount),
         CommandLineWords::tr("N")},
        {QStringLiteral("list"),
         CommandLineWords::tr(
             "The callsigns of --spoken-set calls from a list file, one a line (generated "
             "ones without it)."),
         CommandLineWords::tr("FILE")},
        {QStringLiteral("count"),
         //: %1 to %2: the range; %3: the count when none is given
         CommandLineWords::tr("How many words or callsigns, %1 to %2 (%3 at first).")
             .arg(limits::spokenSetCount.low)
             .arg(limits::spokenSetCount.high)
             .arg(limits::spokenSetCount.initial),
         CommandLineWords::tr("N")},
        {QStringLiteral("speed"),
         CommandLineWords::tr(
             "A spoken set's speed in WPM: characters, or characters/effective (\"25/10\"), "
             "exactly."),
         CommandLineWords::tr("WPM")},
        {QStringLiteral("pause"),
         //: %1 to %2: the range in seconds; %3: the pause when none is given
         CommandLineWords::tr("Seconds between the Morse and the voice, %1 to %2, %3 at first.")
             .arg(low(limits::spokenPauseMs), high(limits::spokenPauseMs),
                  initial(limits::spokenPauseMs)),
         //: the name the help gives an argument in seconds
         CommandLineWords::tr("SECONDS")},
        {QStringLiteral("gap"),
         //: %1 to %2: the range in seconds; %3: the gap when none is given
         CommandLineWords::tr("Seconds between two items, %1 to %2, %3 at first.")
             .arg(low(limits::spokenGapMs), high(limits::spokenGapMs),
                  initial(limits::spokenGapMs)),
         CommandLineWords::tr("SECONDS")},
        {QStringLiteral("morse-repeats"),
         //: %1 to %2: the range; %3: the number when none is given
         CommandLineWords::tr(
             "How often each item's Morse sounds, %1 to %2 (%3 at first: before and after "
             "the voice).")
             .arg(limits::spokenMorseRepeats.low)
             .arg(limits::spokenMorseRepeats.high)
             .arg(limits::spokenMorseRepeats.initial),
         CommandLineWords::tr("N")},
        {QStringLiteral("voice-repeats"),
         //: %1 to %2: the range; %3: the number when none is given
         CommandLineWords::tr("How often the voice says each item, %1 to %2 (%3 at first).")
             .arg(limits::spokenVoiceRepeats.low)
             .arg(limits::spokenVoiceRepeats.high)
             .arg(limits::spokenVoiceRepeats.initial),
         CommandLineWords::tr("N")},
        {QStringLiteral("random-pitch"),
         CommandLineWords::tr(
             "Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.")
             .arg(limits::spokenRandomPitchHz.low)
             .arg(limits::spokenRandomPitchHz.high)},
        {QStringLiteral("courtesy-tone"),
         CommandLineWords::tr("A short high tone between two items.")},
        {QStringLiteral("voice"),
         CommandLineWords::tr(
             "The espeak-ng voice that speaks (see --list-voices; your settings' at "
             "first)."),
         //: the name the help gives the argument of --voice
         CommandLineWords::tr("NAME")},
        {QStringLiteral("speech-rate"),
         CommandLineWords::tr("The voice's rate in words per minute, %1 to %2.")
             .arg(limits::speechRateWpm.low)
             .arg(limits::speechRateWpm.high),
         CommandLineWords::tr("WPM")},
        {QStringLiteral("spelling"),
         //: itu and letters are the values --spelling takes, as typed; "Kilo One" is the ITU
         //: spelling of K1, said in English
         CommandLineWords::tr(
             "Calls and characters spelled with the ITU words (itu: \"Kilo One\") or as "
             "letters (letters)."),
         //: the name the help gives the argument of --spelling
         CommandLineWords::tr("HOW")},
        {QStringLiteral("meanings"),
         //: TNX is the abbreviation sent on the air; "thanks" what the voice says for it
         CommandLineWords::tr("Abbreviations said as their meanings (TNX: \"thanks\").")},
        {QStringLiteral("list-voices"), CommandLineWords::tr("List the speaking voices and exit.")},
    });
}

QString spokenOptionGiven(const QCommandLineParser& parser) {
    for (const QString& name : spokenOptionNames()) {
        if (parser.isSet(name)) {
            return name;
        }
    }
    return {};
}

bool asksForSpokenSet(const QCommandLineParser& parser) {
    return given(parser, "spoken") || given(parser, "spoken-set");
}

std::optional<SpokenRequest> readSpokenRequest(const QCommandLineParser& parser, QString& error) {
    try {
        refuseInstrument(parser);
        SpokenRequest request;
        readSource(parser, request);
        readShape(parser, request);
        readVoice(parser, request);
        return request;
    } catch (const BadValue& bad) {
        error = bad.text;
        return std::nullopt;
    }
}

exporter::SpokenSetRequest spokenSetRequest(const SpokenRequest& spoken, std::optional<int> tickMs,
                                            const BandRequest& band,
                                            const settings::UserSettings& user) {
    settings::SpeechPreferences speech = user.speech;
    speech.voice = spoken.voice.value_or(speech.voice);
    speech.rateWpm = spoken.speechRateWpm.value_or(speech.rateWpm);
    speech.spellAsLetters = spoken.spellAsLetters.value_or(speech.spellAsLetters);
    speech.sayMeanings = speech.sayMeanings || spoken.sayMeanings;
    exporter::SpokenSetRequest request = forms::spokenSetRequest(speech);
    request.items.source = spoken.source;
    request.items.path = QFile::encodeName(spoken.path).toStdString();
    request.items.lesson = spoken.lesson.value_or(1);
    request.items.count = spoken.count.value_or(limits::spokenSetCount.initial);
    exporter::SpokenSetShape& shape = request.shape;
    shape.wpm = spoken.wpm.value_or(morse::characterWpm(tickMs.value_or(user.tickMs)));
    shape.effectiveWpm = spoken.effectiveWpm.value_or(user.effectiveWpm);
    shape.pauseMs = spoken.pauseMs.value_or(shape.pauseMs);
    shape.gapMs = spoken.gapMs.value_or(shape.gapMs);
    shape.morseRepeats = spoken.morseRepeats.value_or(shape.morseRepeats);
    shape.voiceRepeats = spoken.voiceRepeats.value_or(shape.voiceRepeats);
    if (!spoken.randomPitch) {
        shape.pitchHz = band.toneHz.value_or(user.sound.tone.pitchHz);
    }
    shape.riseMs = band.riseMs.value_or(user.sound.tone.riseMs);
    shape.courtesyTone = spoken.courtesyTone;
    return request;
}

QString voicesText() {
    QString text;
    for (const speech::VoiceInfo& voice : speech::SpeechSynth::voices()) {
        text +=
            QStringLiteral("%1\t%2 (%3)\n")
                .arg(QString::fromStdString(voice.identifier), QString::fromStdString(voice.name),
                     QString::fromStdString(voice.language));
    }
    return text;
}

} // namespace tonewick::app

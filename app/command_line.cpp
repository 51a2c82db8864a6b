#include "app/command_line.h"
#include "app/command_line_words.h"

#include "app/command_line_export.h"
#include "app/program_language.h"
#include "app_version.h"
#include "limits/limits.h"
#include "limits/speed_limits.h"
#include "forms/output_names.h"
#include "morse/spacing.h"
#include "playback/output_catalog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <cstdio>

namespace tonewick::app {
namespace {

constexpr int kExitUsage = 2;

// The options QGuiApplication reads itself, so that a window option is no usage error.
constexpr std::array kQtValueOptions{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "display",       "style",  "stylesheet",
    "session",     "geometry",           "title"};
constexpr std::array kQtFlagOptions{"reverse", "widgetcount", "nograb", "dograb", "sync"};

constexpr std::array kExportOnlyOptions{"tick", "wpm", "effective", "pitch", "instrument"};

namespace limits = settings::limits;

// The user counts programs from 1.
constexpr int kFirstInstrument = limits::program.low + 1;
constexpr int kLastInstrument = limits::program.high + 1;

// The character speeds of the slider's longest and shortest ticks.
double slowestWpm() {
    return settings::characterWpmLimits().low;
}
double fastestWpm() {
    return settings::characterWpmLimits().high;
}

QString number(double value) {
    return QString::number(value, 'g', 4);
}

QString effectiveRangeText() {
    //: what --effective takes, after "--effective must be"
    return CommandLineWords::tr("0 (off) or a number from %1 to %2")
        .arg(number(limits::effectiveWpm.low), number(limits::effectiveWpm.high));
}

class UsageError {
public:
    explicit UsageError(QString text) : text(std::move(text)) {}
    QString text;
};

void addOptions(QCommandLineParser& parser) {
    //: FILE and OUT are the names the help gives the arguments
    parser.setApplicationDescription(CommandLineWords::tr(
        "Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the "
        "Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, "
        "without a window."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("export"),
         CommandLineWords::tr("Write FILE as Morse code to OUT and exit. The type follows OUT's "
                              "extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI)."),
         //: the name the help gives the file --export writes
         CommandLineWords::tr("OUT")},
        {QStringLiteral("tick"),
         CommandLineWords::tr("Tick length in ms, %1 to %2 (a dit is two ticks).")
             .arg(limits::tickMs.low)
             .arg(limits::tickMs.high),
         //: the value of --tick, in milliseconds
         CommandLineWords::tr("MS")},
        {QStringLiteral("wpm"),
         CommandLineWords::tr("Character speed in words per minute, %1 to %2 (instead of --tick).")
             .arg(number(slowestWpm()), number(fastestWpm())),
         //: the value of --wpm, a number
         CommandLineWords::tr("N")},
        {QStringLiteral("effective"),
         CommandLineWords::tr(
             "Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.")
             .arg(number(limits::effectiveWpm.low), number(limits::effectiveWpm.high)),
         //: the value of --effective, in words per minute
         CommandLineWords::tr("WPM")},
        {QStringLiteral("pitch"),
         CommandLineWords::tr("MIDI note of the tone, %1 to %2 (60 is middle C).")
             .arg(limits::note.low)
             .arg(limits::note.high),
         //: the value of --pitch, a MIDI note number
         CommandLineWords::tr("NOTE")},
        {QStringLiteral("instrument"),
         //: "Lead 1, square" is the instrument's General MIDI name, which synthesizers show in
         //: English
         CommandLineWords::tr("General MIDI program, %1 to %2 (81 is Lead 1, square).")
             .arg(kFirstInstrument)
             .arg(kLastInstrument),
         //: the value of --instrument, a General MIDI program number
         CommandLineWords::tr("PROGRAM")},
        {QStringLiteral("list-outputs"), CommandLineWords::tr("List the sound outputs and exit.")},
    });
    addBandOptions(parser);
    addSpokenOptions(parser);
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    //: the name the help gives the file to open; "FILE" in the texts above is the same
    parser.addPositionalArgument(CommandLineWords::tr("FILE"),
                                 CommandLineWords::tr("A text file."));
}

double numberOption(const QCommandLineParser& parser, const char* name, double low, double high,
                    const QString& range) {
    bool ok = false;
    const double value = parser.value(QString::fromLatin1(name)).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high) {
        //: %1 is the option's name, %2 what it takes ("a number from 12 to 120")
        throw UsageError(CommandLineWords::tr("--%1 must be %2").arg(QLatin1String(name), range));
    }
    return value;
}

int wholeOption(const QCommandLineParser& parser, const char* name, int low, int high) {
    bool ok = false;
    const int value = parser.value(QString::fromLatin1(name)).toInt(&ok);
    if (!ok || value < low || value > high) {
        //: %1 is the option's name
        throw UsageError(CommandLineWords::tr("--%1 must be a whole number from %2 to %3")
                             .arg(QLatin1String(name))
                             .arg(low)
                             .arg(high));
    }
    return value;
}

// A spoken set's source comes in its own options; with --wpm its speed is exact, not the
// nearest tick.
std::optional<SpokenRequest> readSpoken(const QCommandLineParser& parser,
                                        const ExportRequest& request) {
    QString error;
    std::optional<SpokenRequest> spoken = readSpokenRequest(parser, error);
    if (!spoken) {
        throw UsageError(error);
    }
    if (parser.isSet(QStringLiteral("wpm"))) {
        spoken->wpm = parser.value(QStringLiteral("wpm")).toDouble();
    }
    if (request.effectiveWpm) {
        spoken->effectiveWpm = request.effectiveWpm;
    }
    return spoken;
}

ExportRequest readExportRequest(const QCommandLineParser& parser) {
    const QStringList files = parser.positionalArguments();
    const bool spoken = asksForSpokenSet(parser);
    if (files.isEmpty() && !spoken) {
        throw UsageError(CommandLineWords::tr("--export needs the text FILE to read"));
    }
    if (files.size() > 1) {
        throw UsageError(CommandLineWords::tr("only one FILE can be exported at a time"));
    }
    ExportRequest request;
    request.output = parser.value(QStringLiteral("export"));
    request.input = files.isEmpty() ? QString() : files.front();
    const bool tick = parser.isSet(QStringLiteral("tick"));
    if (tick && parser.isSet(QStringLiteral("wpm"))) {
        throw UsageError(CommandLineWords::tr("--tick and --wpm cannot be given together"));
    }
    if (tick) {
        request.tickMs = wholeOption(parser, "tick", limits::tickMs.low, limits::tickMs.high);
    }
    if (parser.isSet(QStringLiteral("wpm"))) {
        request.tickMs =
            morse::tickForWpm(numberOption(parser, "wpm", slowestWpm(), fastestWpm(),
                                           CommandLineWords::tr("a number from %1 to %2")
                                               .arg(number(slowestWpm()), number(fastestWpm()))));
    }
    if (parser.isSet(QStringLiteral("effective"))) {
        const double wpm = numberOption(parser, "effective", limits::kEffectiveWpmOff,
                                        limits::effectiveWpm.high, effectiveRangeText());
        if (!limits::isEffectiveWpm(wpm)) {
            throw UsageError(CommandLineWords::tr("--%1 must be %2")
                                 .arg(QStringLiteral("effective"), effectiveRangeText()));
        }
        request.effectiveWpm = wpm;
    }
    if (parser.isSet(QStringLiteral("pitch"))) {
        request.note = wholeOption(parser, "pitch", limits::note.low, limits::note.high);
    }
    if (parser.isSet(QStringLiteral("instrument"))) {
        request.program = wholeOption(parser, "instrument", kFirstInstrument, kLastInstrument) - 1;
    }
    QString bandError;
    const std::optional<BandRequest> band = readBandRequest(parser, bandError);
    if (!band) {
        throw UsageError(bandError);
    }
    request.band = *band;
    if (spoken) {
        request.spoken = readSpoken(parser, request);
    } else if (const QString option = spokenOptionGiven(parser); !option.isEmpty()) {
        throw UsageError(QStringLiteral("--%1 goes with --spoken or --spoken-set").arg(option));
    }
    return request;
}

QString onlyWithExport(const QString& option) {
    //: %1 is the option's name
    return CommandLineWords::tr("--%1 only goes with --export").arg(option);
}

QString startFile(const QCommandLineParser& parser) {
    for (const char* name : kExportOnlyOptions) {
        if (parser.isSet(QString::fromLatin1(name))) {
            throw UsageError(onlyWithExport(QLatin1String(name)));
        }
    }
    QStringList exportOnly = bandOptionNames() + spokenOptionNames();
    for (const QString& name : exportOnly) {
        if (parser.isSet(name)) {
            throw UsageError(onlyWithExport(name));
        }
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        throw UsageError(CommandLineWords::tr("only one FILE can be opened"));
    }
    return files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
}

CommandLine readCommandLine(const QCommandLineParser& parser) {
    CommandLine line;
    using Action = CommandLine::Action;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = Action::ShowHelp;
    } else if (parser.isSet(QStringLiteral("version"))) {
        line.action = Action::ShowVersion;
    } else if (parser.isSet(QStringLiteral("list-outputs"))) {
        line.action = Action::ListOutputs;
    } else if (parser.isSet(QStringLiteral("list-voices"))) {
        line.action = Action::ListVoices;
    } else if (parser.isSet(QStringLiteral("export"))) {
        line.action = Action::Export;
        line.exportRequest = readExportRequest(parser);
    } else {
        line.startFile = startFile(parser);
    }
    return line;
}

void printTo(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int listOutputs() {
    for (const auto& output : playback::listOutputs()) {
        printTo(stdout, forms::outputShownName(QString::fromStdString(output.displayName)) +
                            QLatin1Char('\n'));
    }
    return 0;
}

// The help names the program as the application object's arguments do.
QString helpText() {
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}

int runAction(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        printTo(stdout, helpText());
        return 0;
    case CommandLine::Action::ShowVersion:
        printTo(stdout, QStringLiteral("tonewick %1\n").arg(QLatin1String(kTonewickVersion)));
        return 0;
    case CommandLine::Action::ListOutputs:
        return listOutputs();
    case CommandLine::Action::ListVoices:
        printTo(stdout, voicesText());
        return 0;
    case CommandLine::Action::Export:
        return runExport(line.exportRequest);
    default:
        return 0;
    }
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        return {std::nullopt, parser.errorText()};
    }
    try {
        return {readCommandLine(parser), {}};
    } catch (const UsageError& error) {
        return {std::nullopt, error.text};
    }
}

std::optional<int> runCommandLine(int argc, char** argv, QString& startFile) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.commandLine && parsed.commandLine->action == CommandLine::Action::StartWindows) {
        startFile = parsed.commandLine->startFile;
        return std::nullopt;
    }
    // No more than a core application: what runs here must work without a display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonewick"));
    QCoreApplication::setApplicationVersion(QLatin1String(kTonewickVersion));
    speakChosenLanguage();
    // Read again now that the run speaks its language: the help and the errors are in it.
    const ParsedCommandLine spoken = parseCommandLine(arguments);
    if (!spoken.commandLine) {
        printTo(stderr, QStringLiteral("tonewick: %1\n").arg(spoken.usageError));
        return kExitUsage;
    }
    return runAction(*spoken.commandLine);
}

} // namespace tonewick::app

// The real program run as a user runs it from a terminal, a script or over SSH: no display,
// its own settings folder, exit codes and messages read back.
#include "envelope_decoder.h"
#include "file_readers.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

#include "app/command_line.h"
#include "app/command_line_export.h"
#include "export/export_timeline.h"
#include "export/script_export.h"
#include "loading/file_script.h"
#include "morse/morse_encoder.h"
#include "playback/script_timeline.h"

#include "l10n/languages.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using tonewick::testing::readMidiFile;

const char* const kText = "CQ CQ DE EA4XYZ K";

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() { input = folder.write("cq.txt", kText); }

    // English, whatever the desktop running the tests speaks; a test of languages asks for one.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                 "LC_ALL", "LC_MESSAGES"}) {
            env.remove(QString::fromLatin1(name));
        }
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(languageVariables_);
        const QString home = QString::fromStdString(folder.path().string());
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        return env;
    }

    // The desktop's language for the runs that follow: LANG and LANGUAGE of @p locale.
    void speak(const QString& locale) {
        languageVariables_.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
        languageVariables_.insert(QStringLiteral("LANGUAGE"), locale);
    }

    void start(QProcess& process, const QStringList& arguments) const {
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(QString::fromStdString(folder.path().string()));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(TONEWICK_PROGRAM), arguments);
    }

    // Whether the program runs at all with @p inChild applied: an unprivileged user may not
    // reach a program built under root's home. Asks nothing of the test, so a caller can skip.
    bool runsWith(const std::function<void()>& inChild) const {
        QProcess process;
        process.setChildProcessModifier(inChild);
        start(process, {QStringLiteral("--version")});
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    ProgramRun run(const QStringList& arguments, const std::function<void()>& inChild = {}) const {
        QProcess process;
        if (inChild) {
            process.setChildProcessModifier(inChild);
        }
        start(process, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << "still running";
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    tonewick::test::TempFolder folder;
    std::string input;

private:
    QProcessEnvironment languageVariables_;
};

struct ErrorCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* message;
};

class ProgramErrors : public ProgramTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ProgramErrors, OneLineOnStandardErrorAndTheExitCode) {
    const ErrorCase& c = GetParam();
    const ProgramRun result = run(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, QStringLiteral("tonewick: %1\n").arg(QLatin1String(c.message)));
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    // The settings folder is the user's, where a sound server's client may keep files of its
    // own once speech has started; an export writes nothing there.
    std::vector<std::string> files = filesInFolder();
    std::erase(files, "config");
    EXPECT_EQ(files, std::vector<std::string>{"cq.txt"}) << "nothing written";
}

const QString kOut = QStringLiteral("out.wav");
const QString kIn = QStringLiteral("cq.txt");

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramErrors,
    ::testing::Values(
        ErrorCase{"UnknownOption", {"--bogus"}, 2, "Unknown option 'bogus'."},
        ErrorCase{"MissingValue", {"--export"}, 2, "Missing value after '--export'."},
        ErrorCase{"NoInputFile", {"--export", kOut}, 2, "--export needs the text FILE to read"},
        ErrorCase{"TwoInputFiles",
                  {"--export", kOut, kIn, kIn},
                  2,
                  "only one FILE can be exported at a time"},
        ErrorCase{"TickTooShort",
                  {"--export", kOut, "--tick", "4", kIn},
                  2,
                  "--tick must be a whole number from 5 to 50"},
        ErrorCase{"TickTooLong",
                  {"--export", kOut, "--tick", "51", kIn},
                  2,
                  "--tick must be a whole number from 5 to 50"},
        ErrorCase{"TickNotANumber",
                  {"--export", kOut, "--tick", "fast", kIn},
                  2,
                  "--tick must be a whole number from 5 to 50"},
        ErrorCase{"WpmTooSlow",
                  {"--export", kOut, "--wpm", "11.5", kIn},
                  2,
                  "--wpm must be a number from 12 to 120"},
        ErrorCase{"TickAndWpm",
                  {"--export", kOut, "--tick", "20", "--wpm", "20", kIn},
                  2,
                  "--tick and --wpm cannot be given together"},
        ErrorCase{"EffectiveTooSlow",
                  {"--export", kOut, "--effective", "2", kIn},
                  2,
                  "--effective must be 0 (off) or a number from 3 to 60"},
        ErrorCase{"PitchTooHigh",
                  {"--export", kOut, "--pitch", "97", kIn},
                  2,
                  "--pitch must be a whole number from 36 to 96"},
        ErrorCase{"InstrumentZero",
                  {"--export", kOut, "--instrument", "0", kIn},
                  2,
                  "--instrument must be a whole number from 1 to 128"},
        ErrorCase{"SpeedWithoutExport", {"--tick", "20", kIn}, 2, "--tick only goes with --export"},
        ErrorCase{"ToneTooLow",
                  {"--export", kOut, "--tone", "299", kIn},
                  2,
                  "--tone must be a whole number from 300 to 1200"},
        ErrorCase{"RiseTooLong",
                  {"--export", kOut, "--rise", "11", kIn},
                  2,
                  "--rise must be a whole number from 1 to 10"},
        ErrorCase{"SnrTooHigh",
                  {"--export", kOut, "--snr", "31", kIn},
                  2,
                  "--snr must be a whole number from -10 to 30"},
        ErrorCase{"FilterNotOffered",
                  {"--export", kOut, "--filter", "300", kIn},
                  2,
                  "--filter must be one of 250, 500, 2400"},
        ErrorCase{"QsbUnknown",
                  {"--export", kOut, "--qsb", "medium", kIn},
                  2,
                  "--qsb must be slow or fast"},
        ErrorCase{"QrmUnknown",
                  {"--export", kOut, "--qrm", "many", kIn},
                  2,
                  "--qrm must be light or heavy"},
        ErrorCase{"SeedNotANumber",
                  {"--export", kOut, "--seed", "-1", kIn},
                  2,
                  "--seed must be a whole number from 0 to 18446744073709551615"},
        ErrorCase{"BandWithoutExport", {"--qrn", "light", kIn}, 2, "--qrn only goes with --export"},
        ErrorCase{"MissingInput",
                  {"--export", kOut, "missing.txt"},
                  1,
                  "Cannot read missing.txt: File not found"},
        ErrorCase{
            "InputIsAFolder", {"--export", kOut, "."}, 1, "Cannot read .: File access denied"},
        ErrorCase{"UnknownExtension",
                  {"--export", "out.aac", kIn},
                  1,
                  "Cannot export to out.aac: the name must end in .wav, .flac, .ogg, .mp3, .opus "
                  "or .mid"},
        ErrorCase{"MissingFolder",
                  {"--export", "no/out.wav", kIn},
                  1,
                  "Cannot write no/out.wav: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, HelpVersionAndOutputsNeedNoDisplay) {
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--export <OUT>"))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty());

    const ProgramRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("tonewick "))) << version.out.toStdString();

    // The built-in synthesizer is always there, last.
    const ProgramRun outputs = run({"--list-outputs"});
    EXPECT_EQ(outputs.exitCode, 0);
    EXPECT_TRUE(outputs.out.endsWith(QStringLiteral("Built-in synthesizer\n")))
        << outputs.out.toStdString();
}

// What the program's catalogue of @p language (its own, or Qt's "qt") says for @p source; the
// source itself for a language the program does not speak.
QString inLanguage(const QString& language, const char* catalogue, const char* context,
                   const char* source) {
    QTranslator translator;
    const QString folder = QString::fromLatin1(catalogue) == QLatin1String("qt")
                               ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                               : QStringLiteral(TONEWICK_CATALOGUE_FOLDER);
    if (!tonewick::l10n::spokenLanguages().contains(language) ||
        !translator.load(QStringLiteral("%1_%2").arg(QLatin1String(catalogue), language), folder)) {
        return QString::fromUtf8(source);
    }
    const QString translated = translator.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

class ProgramLanguage : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

// The desktop's language, from LANG and LANGUAGE: the help (Qt's parts and ours) and a usage
// error in it when the program speaks it, in English when it does not yet.
TEST_P(ProgramLanguage, HelpAndErrorsAreInTheDesktopsLanguage) {
    const QString locale = QString::fromLatin1(GetParam());
    const QString language = locale.left(2);
    speak(locale);
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(inLanguage(language, "tonewick", "CommandLine", "A text file.")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(
        inLanguage(language, "qt", "QCommandLineParser", "Displays help on commandline options.")))
        << help.out.toStdString();
    const ProgramRun error = run({"--export", "cq.wav", "--tick", "3", "cq.txt"});
    EXPECT_EQ(error.exitCode, 2);
    EXPECT_EQ(error.err, QStringLiteral("tonewick: %1\n")
                             .arg(inLanguage(language, "tonewick", "CommandLine",
                                             "--%1 must be a whole number from %2 to %3")
                                      .arg(QStringLiteral("tick"))
                                      .arg(5)
                                      .arg(50)))
        << error.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramLanguage, ::testing::Values("de_DE", "ja_JP"));

// English chosen in the settings holds on a German desktop.
TEST_F(ProgramTest, TheSettingsLanguageComesBeforeTheDesktops) {
    const std::filesystem::path settings = folder.path() / "config" / "Tonewick";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "Tonewick.conf") << "[ui]\nlanguage=en\n";
    speak(QStringLiteral("de_DE"));
    const ProgramRun help = run({"--help"});
    EXPECT_TRUE(help.out.contains(QStringLiteral("A text file."))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("Displays help on commandline options.")))
        << help.out.toStdString();
}

TEST_F(ProgramTest, ExportsAudioSilentlyAtTheCharacterSpeed) {
    const ProgramRun result = run({"--export", "cq.wav", "--wpm", "20", "cq.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << "standard error is no terminal here";
    EXPECT_TRUE(result.out.isEmpty());
    // 20 words per minute is a tick of 30 ms.
    const auto audio = tonewick::testing::readAudioFile((folder.path() / "cq.wav").string());
    EXPECT_EQ(static_cast<std::int64_t>(audio.left.size()),
              tonewick::exporter::audioFrameCount(tonewick::morse::encodeTextToScript(kText), 30));
}

// Without the tone or band options the export is the one it always was, byte for byte; with
// them it changes, and the same seed gives the same file.
TEST_F(ProgramTest, BandOptionsChangeTheExportOnlyWhenGiven) {
    const auto bytes = [this](const char* name) {
        QFile file(QString::fromStdString((folder.path() / name).string()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    ASSERT_EQ(run({"--export", "plain.wav", "cq.txt"}).exitCode, 0);
    ASSERT_EQ(run({"--export", "seeded.wav", "--seed", "9", "cq.txt"}).exitCode, 0);
    EXPECT_EQ(bytes("seeded.wav"), bytes("plain.wav"));
    const QStringList band{"--tone", "650",  "--rise", "4",     "--snr", "6",     "--filter", "250",
                           "--qsb",  "slow", "--qrn",  "light", "--qrm", "light", "--seed",   "9"};
    ASSERT_EQ(run(QStringList{"--export", "band1.wav"} + band + QStringList{"cq.txt"}).exitCode, 0);
    ASSERT_EQ(run(QStringList{"--export", "band2.wav"} + band + QStringList{"cq.txt"}).exitCode, 0);
    EXPECT_NE(bytes("band1.wav"), bytes("plain.wav"));
    EXPECT_EQ(bytes("band1.wav"), bytes("band2.wav"));
}

// The user's synthesizer level applies to an export as it does to what Tonewick plays.
TEST_F(ProgramTest, AnExportTakesTheUsersSynthesizerLevel) {
    ASSERT_EQ(run({"--export", "plain.wav", "cq.txt"}).exitCode, 0);
    std::filesystem::create_directories(folder.path() / "config" / "Tonewick");
    std::ofstream(folder.path() / "config" / "Tonewick" / "Tonewick.conf")
        << "[sound]\nsynthLevelDb=-12\n";
    ASSERT_EQ(run({"--export", "quiet.wav", "cq.txt"}).exitCode, 0);
    const auto peakOf = [this](const char* name) {
        const auto audio = tonewick::testing::readAudioFile((folder.path() / name).string());
        return *std::max_element(audio.left.begin(), audio.left.end());
    };
    EXPECT_NEAR(20 * std::log10(peakOf("quiet.wav") / peakOf("plain.wav")), -12.0, 0.1);
}

struct MidiRun {
    const char* name;
    QStringList options;
    int settingsTickMs; ///< written to the user's settings first; 0 for none
    int tickMs;
    std::uint8_t note;
    std::uint8_t program;
};

class ProgramMidi : public ProgramTest, public ::testing::WithParamInterface<MidiRun> {};

TEST_P(ProgramMidi, TakesWhatIsNotGivenFromTheUsersSettings) {
    const MidiRun& c = GetParam();
    if (c.settingsTickMs != 0) {
        std::filesystem::create_directories(folder.path() / "config" / "Tonewick");
        std::ofstream(folder.path() / "config" / "Tonewick" / "Tonewick.conf")
            << "[speed]\ntickMs=" << c.settingsTickMs << "\n";
    }
    QStringList arguments{"--export", "cq.mid"};
    arguments << c.options << "cq.txt";
    const ProgramRun result = run(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const auto events = readMidiFile((folder.path() / "cq.mid").string()).tracks.at(0);
    const std::string script = tonewick::morse::encodeTextToScript(kText);
    EXPECT_EQ(events.back().time,
              static_cast<std::uint64_t>(tonewick::playback::scriptTickCount(script) * c.tickMs));
    EXPECT_EQ(events.at(1).bytes, (std::vector<std::uint8_t>{0xC0, c.program}));
    EXPECT_EQ(events.at(2).bytes, (std::vector<std::uint8_t>{0x90, c.note, 64}));
    EXPECT_EQ(events.at(2).time, 2U * c.tickMs) << "the first tone after the lead-in tick";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ProgramMidi,
    ::testing::Values(
        MidiRun{"FirstRunDefaults", {}, 0, 48, 60, 80},
        MidiRun{"SpeedFromSettings", {}, 20, 20, 60, 80},
        MidiRun{"TickOverridesSettings", {"--tick", "10"}, 20, 10, 60, 80},
        MidiRun{"WpmToTheNearestTick", {"--wpm", "13"}, 0, 46, 60, 80},
        MidiRun{"PitchAndInstrument", {"--pitch", "69", "--instrument", "1"}, 0, 48, 69, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same lines with each kind of line break, exported from the command line, give the
// file the window's path (a load, then an export of the loaded script) gives.
struct LineBreakCase {
    const char* name;
    const char* lineBreak;
};

class ProgramLineBreaks : public ProgramTest,
                          public ::testing::WithParamInterface<LineBreakCase> {};

std::string withLineBreaks(const char* lineBreak) {
    std::string text;
    for (const char* line : {"CQ CQ", "DE EA4XYZ", "", "K"}) {
        text += std::string(line) + lineBreak;
    }
    return text;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_P(ProgramLineBreaks, ExportAsTheWindowLoadsThem) {
    const std::string name = folder.write("lines.txt", withLineBreaks(GetParam().lineBreak));
    const ProgramRun result = run({"--export", "lines.mid", "--tick", "20", "lines.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const std::string windows = folder.write("windows.txt", withLineBreaks("\r\n"));
    const auto script = tonewick::loading::loadFileScript(windows, [](double) { return true; });
    tonewick::exporter::ExportSettings settings;
    settings.tickMs = 20;
    const auto window = (folder.path() / "window.mid").string();
    tonewick::exporter::exportScript(QString::fromStdString(window), script.value(), settings,
                                     [](double) { return true; });

    const std::string exported = fileBytes(folder.path() / "lines.mid");
    ASSERT_FALSE(exported.empty());
    EXPECT_TRUE(exported == fileBytes(window))
        << "the command line's file differs from the window's";
}

INSTANTIATE_TEST_SUITE_P(Breaks, ProgramLineBreaks,
                         ::testing::Values(LineBreakCase{"LF", "\n"}, LineBreakCase{"CR", "\r"},
                                           LineBreakCase{"CRLF", "\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text whose script takes more than the address space the program may use is refused
// before its memory is asked for, with the figures, as the window refuses it.
TEST_F(ProgramTest, RefusesAScriptTooLargeForMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front";
#endif
#endif
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 30;
    // Whatever the program has mapped, half of what is left is less than half the limit.
    const std::size_t digitScript = tonewick::morse::toneLength('0');
    folder.write("huge.txt", std::string(kLimit / 2 / digitScript + 1, '0'));
    const ProgramRun result = run({"--export", "huge.mid", "huge.txt"}, [] {
        const rlimit limit{kLimit, kLimit};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(
        QStringLiteral("tonewick: This file is too large to play: its Morse needs ")))
        << result.err.toStdString();
    EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "huge.mid"));
}

// The same check in-process, with the free memory told: refused just past half of it, with
// nothing written, and written at half.
TEST_F(ProgramTest, TheExportTakesAtMostHalfTheFreeMemory) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((folder.path() / "config").string()));
    const std::uint64_t scriptBytes = tonewick::morse::encodeTextToScript(kText).size();
    const auto freeBytes = [](std::uint64_t bytes) {
        return [bytes] { return std::optional<std::uint64_t>(bytes); };
    };
    tonewick::app::ExportRequest request;
    request.input = QString::fromStdString(input);
    request.output = QString::fromStdString((folder.path() / "cq.mid").string());

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tonewick::app::runExport(request, freeBytes(2 * scriptBytes - 1)), 1);
    const std::string refusal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(refusal.rfind("tonewick: This file is too large to play: its Morse needs ", 0), 0U)
        << refusal;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cq.mid"));

    EXPECT_EQ(tonewick::app::runExport(request, freeBytes(2 * scriptBytes)), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "cq.mid"));
}

// A long text: many seconds of audio at the fastest speed.
std::string longText() {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += "PARIS CQ ";
    }
    return text;
}

TEST_F(ProgramTest, AFolderWithoutWritePermissionGetsNoFile) {
    const auto locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(input, std::filesystem::perms(0644));
    std::filesystem::permissions(locked, std::filesystem::perms(0555));
    // The superuser writes anywhere: the child runs as nobody.
    const auto asNobody = [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(99);
        }
    };
    if (!runsWith(asNobody)) {
        GTEST_SKIP() << "an unprivileged user cannot run the program where it was built";
    }
    for (const char* name : {"locked/cq.wav", "locked/cq.flac", "locked/cq.mid"}) {
        const ProgramRun result = run({"--export", name, "cq.txt"}, asNobody);
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(result.err,
                  QStringLiteral("tonewick: Cannot write %1: Permission denied\n").arg(name));
    }
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// A file-size limit fails the writes part way through, as a full disk does.
TEST_F(ProgramTest, AWriteThatFailsPartWayLeavesNothing) {
    folder.write("long.txt", longText());
    for (const char* name : {"cut.wav", "cut.flac", "cut.mid"}) {
        const ProgramRun result = run({"--export", name, "--tick", "5", "long.txt"}, [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16384, 16384};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("tonewick: Cannot write %1").arg(name)))
            << result.err.toStdString();
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1);
    }
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"cq.txt", "long.txt"}));
}

TEST_F(ProgramTest, AKilledExportLeavesNothingUnderTheName) {
    folder.write("long.txt", longText() + longText() + longText());
    QProcess process;
    start(process, {"--export", "killed.wav", "--tick", "50", "long.txt"});
    ASSERT_TRUE(process.waitForStarted());
    // Killed while it writes: once its hidden file has grown.
    for (int i = 0; i < 1000 && filesInFolder().size() < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    process.kill();
    process.waitForFinished();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "killed.wav"));
}

class StoppedExport : public ProgramTest, public ::testing::WithParamInterface<int> {};

// Ctrl+C in the terminal, a logout, kill: the export stops, removes its hidden file and the
// program ends by that signal, as the one who sent it expects.
TEST_P(StoppedExport, EveryStopSignalRemovesThePartFile) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += longText();
    }
    folder.write("long.txt", text);
    QProcess process;
    start(process, {"--export", "stopped.wav", "--tick", "5", "long.txt"});
    ASSERT_TRUE(process.waitForStarted());
    bool writing = false;
    for (int i = 0; i < 6000 && !writing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (const std::string& name : filesInFolder()) {
            writing = writing || name.ends_with(".part");
        }
    }
    ASSERT_TRUE(writing) << "the export never began writing";
    ::kill(static_cast<pid_t>(process.processId()), GetParam());
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), GetParam()) << "ended by another signal";
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"cq.txt", "long.txt"}));
}

std::string signalName(const ::testing::TestParamInfo<int>& info) {
    return info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP";
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedExport, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         signalName);

// A MIDI file on a full disk says why, as the audio formats do (it said "Unknown error").
TEST_F(ProgramTest, AMidiExportOnAFullDiskGivesTheSystemsReason) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += longText();
    }
    folder.write("long.txt", text);
    std::filesystem::create_directory(folder.path() / "disk");
    const tonewick::test::SmallDisk disk(folder.path() / "disk", 64 * 1024,
                                         tonewick::test::SmallDisk::Fallback::FileSizeLimit);
    std::printf("on %s\n", disk.description().c_str());
    const ProgramRun result = run({"--export", "disk/full.mid", "--tick", "5", "long.txt"},
                                  [&disk] { disk.applyLimit(); });
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, QStringLiteral("tonewick: Cannot write disk/full.mid: %1\n")
                              .arg(QString::fromLocal8Bit(std::strerror(disk.fullError()))));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "disk"));
}

// A spoken set's options, each wrong on its own, and a voice that is not there: the one line,
// the exit code, nothing written.
INSTANTIATE_TEST_SUITE_P(
    SpokenSets, ProgramErrors,
    ::testing::Values(
        ErrorCase{"SpokenAndSpokenSet",
                  {"--export", kOut, "--spoken", kIn, "--spoken-set", "calls"},
                  2,
                  "a spoken set takes either --spoken TEXTFILE or --spoken-set "
                  "lesson|words|calls|abbreviations"},
        ErrorCase{"UnknownKind",
                  {"--export", kOut, "--spoken-set", "poems"},
                  2,
                  "--spoken-set must be lesson, words, calls or abbreviations"},
        ErrorCase{"LessonMissing",
                  {"--export", kOut, "--spoken-set", "words"},
                  2,
                  "--spoken-set words needs --lesson N (1 to 40)"},
        ErrorCase{"LessonTooHigh",
                  {"--export", kOut, "--spoken-set", "lesson", "--lesson", "41"},
                  2,
                  "--lesson must be a whole number from 1 to 40"},
        ErrorCase{"LessonWithoutALessonSet",
                  {"--export", kOut, "--spoken", kIn, "--lesson", "3"},
                  2,
                  "--lesson goes with --spoken-set lesson or words"},
        ErrorCase{"ListWithoutCalls",
                  {"--export", kOut, "--spoken", kIn, "--list", kIn},
                  2,
                  "--list goes with --spoken-set calls"},
        ErrorCase{"CountTooHigh",
                  {"--export", kOut, "--spoken-set", "calls", "--count", "1001"},
                  2,
                  "--count must be a whole number from 1 to 1000"},
        ErrorCase{"EffectiveAboveCharacters",
                  {"--export", kOut, "--spoken", kIn, "--speed", "10/25"},
                  2,
                  "--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from 12 "
                  "to 120, effective from 3 up to the characters' speed (\"25/10\")"},
        ErrorCase{"SpeedAndWpm",
                  {"--export", kOut, "--spoken", kIn, "--speed", "25", "--wpm", "20"},
                  2,
                  "--speed and --wpm cannot be given together"},
        ErrorCase{"PauseTooShort",
                  {"--export", kOut, "--spoken", kIn, "--pause", "0.1"},
                  2,
                  "--pause must be a number of seconds from 0.2 to 10"},
        ErrorCase{"MorseTooOften",
                  {"--export", kOut, "--spoken", kIn, "--morse-repeats", "6"},
                  2,
                  "--morse-repeats must be a whole number from 1 to 5"},
        ErrorCase{"RandomPitchAndTone",
                  {"--export", kOut, "--spoken", kIn, "--random-pitch", "--tone", "600"},
                  2,
                  "--random-pitch and --tone cannot be given together"},
        ErrorCase{"InstrumentForASet",
                  {"--export", kOut, "--spoken", kIn, "--instrument", "81"},
                  2,
                  "--instrument does not go with a spoken set, whose Morse is a sine: --tone HZ "
                  "sets its pitch"},
        ErrorCase{"FileBesideTheSet",
                  {"--export", kOut, "--spoken", kIn, kIn},
                  2,
                  "a spoken set takes no FILE: --spoken names its text file"},
        ErrorCase{"SpellingUnknown",
                  {"--export", kOut, "--spoken", kIn, "--spelling", "nato"},
                  2,
                  "--spelling must be itu or letters"},
        ErrorCase{"VoiceWithoutASet",
                  {"--export", kOut, "--voice", "en", kIn},
                  2,
                  "--voice goes with --spoken or --spoken-set"},
        ErrorCase{"SpokenWithoutExport", {"--spoken", kIn}, 2, "--spoken only goes with --export"},
        ErrorCase{"VoiceNotInstalled",
                  {"--export", kOut, "--spoken", kIn, "--voice", "xx-none"},
                  1,
                  "The voice \"xx-none\" is not installed: choose another under Config, "
                  "Settings, Speech, or one that tonewick --list-voices lists"},
        ErrorCase{"SpokenMidi",
                  {"--export", "out.mid", "--spoken", kIn},
                  1,
                  "A spoken set holds a voice, which a MIDI file cannot: export it as .wav, "
                  ".flac, .ogg, .mp3 or .opus"},
        ErrorCase{"SpokenFileMissing",
                  {"--export", kOut, "--spoken", "missing.txt"},
                  1,
                  "Cannot read missing.txt: File not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first item's Morse alone: the first @p seconds, which end in the pause after it.
std::string firstMorse(const tonewick::testing::AudioFile& audio, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 48000.0);
    return tonewick::analysis::decodeKeyedTone(
        std::span<const float>(audio.left).first(std::min(audio.left.size(), frames)), 48000.0);
}

// Sets from a text file and from a lesson: each begins with its first item's Morse, silent
// on a terminal-less run, the tags naming the set, its speed and its lesson.
TEST_F(ProgramTest, WritesSpokenSetsOfAFileAndOfALesson) {
    const ProgramRun words =
        run({"--export", "words.wav", "--spoken", "cq.txt", "--speed", "25/10", "--seed", "1"});
    EXPECT_EQ(words.exitCode, 0) << words.err.toStdString();
    EXPECT_TRUE(words.err.isEmpty() && words.out.isEmpty()) << words.err.toStdString();
    const auto set = tonewick::testing::readAudioFile((folder.path() / "words.wav").string());
    EXPECT_EQ(firstMorse(set, 2.4), "CQ"); // the voice follows at 2.9 s
    EXPECT_EQ(set.title, "Spoken set: the words of cq.txt");
    EXPECT_EQ(set.comment, "25/10 WPM, the words of cq.txt");

    const ProgramRun lesson =
        run({"--export", "lesson.flac", "--spoken-set", "lesson", "--lesson", "2", "--wpm", "25"});
    EXPECT_EQ(lesson.exitCode, 0) << lesson.err.toStdString();
    const auto characters =
        tonewick::testing::readAudioFile((folder.path() / "lesson.flac").string());
    EXPECT_EQ(firstMorse(characters, 1.2), "K"); // the voice follows at 1.5 s
    EXPECT_EQ(characters.comment, "25 WPM, lesson 2, the characters of lesson 2");

    const ProgramRun voices = run({"--list-voices"});
    EXPECT_EQ(voices.exitCode, 0);
    EXPECT_TRUE(voices.out.contains(QStringLiteral("gmw/en\tEnglish (Great Britain) (en-gb)\n")))
        << voices.out.toStdString();
}

// What goes to a phone decodes back to the set's length, give or take one codec frame.
TEST_F(ProgramTest, ASpokenSetKeepsItsLengthAsMp3AndOpus) {
    const QStringList set{"--spoken-set", "calls", "--count", "3", "--seed", "4", "--wpm", "30"};
    for (const char* name : {"set.wav", "set.mp3", "set.opus"}) {
        const ProgramRun result = run(QStringList{"--export", name} + set);
        ASSERT_EQ(result.exitCode, 0) << name << ": " << result.err.toStdString();
    }
    const auto read = [this](const char* name) {
        return tonewick::testing::readAudioFile((folder.path() / name).string()).left.size();
    };
    const double frames = double(read("set.wav"));
    EXPECT_GT(frames, 48000.0 * 10);
    EXPECT_NEAR(double(read("set.mp3")), frames, 1152.0);
    EXPECT_NEAR(double(read("set.opus")), frames, 960.0);
}

// A source with nothing to send, in each of its forms: its message, and nothing written.
TEST_F(ProgramTest, ASpokenSetOfNothingWritesNothing) {
    folder.write("empty.txt", "\n \n");
    folder.write("garbage.txt", "### @@@ \x01\x02 ~~~\n");
    folder.write("nocalls.txt", "hello\nworld\n");
    const struct {
        QStringList source;
        QString message;
    } cases[] = {
        {{"--spoken", "empty.txt"}, "empty.txt holds no word that can be sent in Morse"},
        {{"--spoken", "garbage.txt"}, "garbage.txt holds no word that can be sent in Morse"},
        {{"--spoken-set", "calls", "--list", "nocalls.txt"}, ""},
    };
    for (const auto& c : cases) {
        const ProgramRun result = run(QStringList{"--export", "set.wav"} + c.source);
        EXPECT_EQ(result.exitCode, 1) << c.source.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("tonewick: ") + c.message))
            << result.err.toStdString();
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "set.wav"));
    }
    std::vector<std::string> files = filesInFolder();
    std::erase(files, "config");
    EXPECT_EQ(files.size(), 4U) << "no part file left";
}

TEST(CommandLine, AFileAloneStartsTheWindowsWithItLoaded) {
    const auto parsed =
        tonewick::app::parseCommandLine({"tonewick", "-platform", "offscreen", "cq.txt"});
    ASSERT_TRUE(parsed.commandLine) << parsed.usageError.toStdString();
    EXPECT_EQ(parsed.commandLine->action, tonewick::app::CommandLine::Action::StartWindows);
    EXPECT_EQ(parsed.commandLine->startFile,
              QString::fromStdString((std::filesystem::current_path() / "cq.txt").string()));
    EXPECT_TRUE(tonewick::app::parseCommandLine({"tonewick"}).commandLine->startFile.isEmpty());
}

} // namespace

#include "settings/user_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>
#include <string>

namespace tonewick::settings {
namespace {

// A settings file in a fresh temporary folder, written as raw text when a test needs to
// say exactly what is in it.
class SettingsFile : public testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("Tonewick.conf")); }

    void writeRaw(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readRaw() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    UserSettings read() const {
        const QSettings file(path(), QSettings::IniFormat);
        return readUserSettings(file);
    }
    void write(const UserSettings& settings) const {
        QSettings file(path(), QSettings::IniFormat);
        writeUserSettings(file, settings);
    }

private:
    QTemporaryDir folder_;
};

UserSettings everythingChanged() {
    UserSettings settings;
    settings.tickMs = 30;
    settings.effectiveWpm = 8.5;
    settings.sound = {.note = 79,
                      .velocity = 100,
                      .program = 80,
                      .bank = 8,
                      .clickFreeTone = true,
                      .tone = {.pitchHz = 720, .riseMs = 3},
                      .band = {.noise = true,
                               .snrDb = -4,
                               .filterHz = 250,
                               .qsb = tonewick::band::Fading::Slow,
                               .qrn = tonewick::band::Intensity::Heavy,
                               .qrm = tonewick::band::Intensity::Light},
                      .breakIn = tonewick::band::BreakIn::Duck,
                      .stationBend = playback::StationBend::Off};
    settings.outputName = QStringLiteral("Midi Through:Port 0 \u00e9");
    settings.synthLevelDb = -12;
    settings.loadFileFolder = QStringLiteral("/home/ham/Morse texts");
    settings.loadFileFilter = 1;
    settings.randomClass = 3;
    settings.randomLength = 7;
    settings.windowPositions = {{QStringLiteral("Form1"), QPoint(10, 20)},
                                {QStringLiteral("Form4"), QPoint(-300, 40)}};
    settings.sendingMidiInput = QStringLiteral("JACK|a2j:Key adapter [20] (capture): Key");
    settings.speech = {.voice = QStringLiteral("gmw/en-US"),
                       .rateWpm = 220,
                       .volume = 150,
                       .spellAsLetters = true,
                       .sayMeanings = true,
                       .drills = DrillSpeech::AfterMiss};
    settings.language = QStringLiteral("de");
    return settings;
}

TEST_F(SettingsFile, AMissingFileGivesTheFirstRunsStartState) {
    const UserSettings settings = read();
    EXPECT_EQ(settings, UserSettings{});
    EXPECT_EQ(settings.tickMs, 48);
    EXPECT_EQ(settings.sound, playback::SoundSettings{});
    EXPECT_TRUE(gapSpacing(settings).isNone());
}

TEST_F(SettingsFile, EverySettingSurvivesARoundTrip) {
    const UserSettings settings = everythingChanged();
    write(settings);
    EXPECT_EQ(read(), settings);
    EXPECT_EQ(gapSpacing(read()), morse::farnsworthSpacing(30, 8.5));
}

TEST_F(SettingsFile, OtherKeysInTheFileStayAndAGoodFileIsNotCopied) {
    writeRaw("[lessons]\nlevel=4\n");
    write(everythingChanged());
    write(everythingChanged());
    const QSettings file(path(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("lessons/level")).toInt(), 4);
    EXPECT_FALSE(QFile::exists(path() + kDamagedSuffix));
}

// A bad line of the file and what it gives: the default of the one setting it holds.
struct BadValue {
    const char* text;
    const char* why;
    void (*backToDefault)(UserSettings&);
};

void PrintTo(const BadValue& bad, std::ostream* out) {
    *out << bad.text << " (" << bad.why << ")";
}

const UserSettings kDefaults;

void tickDefault(UserSettings& s) {
    s.tickMs = kDefaults.tickMs;
}
void effectiveDefault(UserSettings& s) {
    s.effectiveWpm = kDefaults.effectiveWpm;
}
void noteDefault(UserSettings& s) {
    s.sound.note = kDefaults.sound.note;
}
void velocityDefault(UserSettings& s) {
    s.sound.velocity = kDefaults.sound.velocity;
}
void programDefault(UserSettings& s) {
    s.sound.program = kDefaults.sound.program;
}
void bankDefault(UserSettings& s) {
    s.sound.bank = kDefaults.sound.bank;
}
void outputDefault(UserSettings& s) {
    s.outputName.clear();
}
void levelDefault(UserSettings& s) {
    s.synthLevelDb = kDefaults.synthLevelDb;
}
void filterDefault(UserSettings& s) {
    s.loadFileFilter = kDefaults.loadFileFilter;
}
void classDefault(UserSettings& s) {
    s.randomClass = kDefaults.randomClass;
}
void lengthDefault(UserSettings& s) {
    s.randomLength = kDefaults.randomLength;
}
void toneDefault(UserSettings& s) {
    s.sound.tone.pitchHz = kDefaults.sound.tone.pitchHz;
}
void riseDefault(UserSettings& s) {
    s.sound.tone.riseMs = kDefaults.sound.tone.riseMs;
}
void snrDefault(UserSettings& s) {
    s.sound.band.snrDb = kDefaults.sound.band.snrDb;
}
void receiverFilterDefault(UserSettings& s) {
    s.sound.band.filterHz = kDefaults.sound.band.filterHz;
}
void qsbDefault(UserSettings& s) {
    s.sound.band.qsb = kDefaults.sound.band.qsb;
}
void breakInDefault(UserSettings& s) {
    s.sound.breakIn = kDefaults.sound.breakIn;
}
void voiceDefault(UserSettings& s) {
    s.speech.voice = kDefaults.speech.voice;
}
void speechRateDefault(UserSettings& s) {
    s.speech.rateWpm = kDefaults.speech.rateWpm;
}
void speechVolumeDefault(UserSettings& s) {
    s.speech.volume = kDefaults.speech.volume;
}
void drillSpeechDefault(UserSettings& s) {
    s.speech.drills = kDefaults.speech.drills;
}
void languageDefault(UserSettings& s) {
    s.language = kDefaults.language;
}
void placeDefault(UserSettings& s) {
    s.windowPositions.remove(QStringLiteral("Form1"));
}

class BadSettingsValue : public SettingsFile, public testing::WithParamInterface<BadValue> {};

// Each bad value gives its own default and leaves the good values of the file alone.
TEST_P(BadSettingsValue, GivesItsDefaultAndKeepsTheRest) {
    const UserSettings good = everythingChanged();
    write(good);
    writeRaw(readRaw() + "\n" + GetParam().text + "\n");

    UserSettings expected = good;
    GetParam().backToDefault(expected);
    EXPECT_EQ(read(), expected);

    const QByteArray damaged = readRaw();
    write(expected);
    QFile aside(path() + kDamagedSuffix);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    EXPECT_EQ(read(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingsValue,
    testing::Values(BadValue{"[speed]\ntickMs=fast", "not a number", tickDefault},
                    BadValue{"[speed]\ntickMs=4", "below the slider", tickDefault},
                    BadValue{"[speed]\ntickMs=51", "above the slider", tickDefault},
                    BadValue{"[speed]\ntickMs=30.5", "not whole", tickDefault},
                    BadValue{"[speed]\ntickMs=@Point(1 2)", "a point", tickDefault},
                    BadValue{"[speed]\ntickMs=", "empty", tickDefault},
                    BadValue{"[speed]\neffectiveWpm=nan", "not a number", effectiveDefault},
                    BadValue{"[speed]\neffectiveWpm=inf", "infinite", effectiveDefault},
                    BadValue{"[speed]\neffectiveWpm=-8", "negative", effectiveDefault},
                    BadValue{"[speed]\neffectiveWpm=2.5", "too slow", effectiveDefault},
                    BadValue{"[speed]\neffectiveWpm=61", "too fast", effectiveDefault},
                    BadValue{"[speed]\neffectiveWpm=8, 9", "a list", effectiveDefault},
                    BadValue{"[sound]\nnote=35", "below 36", noteDefault},
                    BadValue{"[sound]\nnote=97", "above 96", noteDefault},
                    BadValue{"[sound]\nvelocity=0", "silent", velocityDefault},
                    BadValue{"[sound]\nvelocity=128", "above 127", velocityDefault},
                    BadValue{"[sound]\nprogram=128", "above 127", programDefault},
                    BadValue{"[sound]\nprogram=-1", "negative", programDefault},
                    BadValue{"[sound]\nbank=200", "above 127", bankDefault},
                    BadValue{"[sound]\noutput=@Point(3 4)", "a point for a name", outputDefault},
                    BadValue{"[sound]\noutput=a, b", "a list for a name", outputDefault},
                    BadValue{"[sound]\nsynthLevelDb=7", "above the top", levelDefault},
                    BadValue{"[sound]\nsynthLevelDb=loud", "not a number", levelDefault},
                    BadValue{"[loadFile]\nfilter=2", "no such filter", filterDefault},
                    BadValue{"[sound]\ntoneHz=1210", "above the top", toneDefault},
                    BadValue{"[sound]\nriseMs=0", "no edge", riseDefault},
                    BadValue{"[band]\nsnrDb=31", "above the top", snrDefault},
                    BadValue{"[band]\nfilterHz=300", "no such filter", receiverFilterDefault},
                    BadValue{"[band]\nqsb=3", "no such fading", qsbDefault},
                    BadValue{"[band]\nbreakIn=3", "no such break-in", breakInDefault},
                    BadValue{"[ui]\nlanguage=de, fr", "a list", languageDefault},
                    BadValue{"[random]\nclass=4", "no such class", classDefault},
                    BadValue{"[random]\nlength=0", "below 1", lengthDefault},
                    BadValue{"[random]\nlength=8", "above 7", lengthDefault},
                    BadValue{"[windows]\nForm1=here", "not a point", placeDefault},
                    BadValue{"[windows]\nForm1=@Point(900000 0)", "beyond any screen",
                             placeDefault}));

INSTANTIATE_TEST_SUITE_P(
    SpeechValues, BadSettingsValue,
    testing::Values(BadValue{"[speech]\nvoice=@Point(1 2)", "a point for a voice", voiceDefault},
                    BadValue{"[speech]\nrateWpm=79", "slower than the voice", speechRateDefault},
                    BadValue{"[speech]\nrateWpm=451", "faster than the voice", speechRateDefault},
                    BadValue{"[speech]\nvolume=0", "silent", speechVolumeDefault},
                    BadValue{"[speech]\ndrills=3", "no such choice", drillSpeechDefault}));

TEST_F(SettingsFile, GarbageGivesDefaultsAndIsKeptAsideWhenWritten) {
    static constexpr char kStart[] = "\x00\xff[[[\x01=\n=\x7f\xfe@Point(\n";
    QByteArray garbage(kStart, sizeof kStart - 1);
    for (int i = 0; i < 200; ++i) {
        garbage.append(static_cast<char>((i * 97) % 256));
    }
    writeRaw(garbage);
    EXPECT_EQ(read(), UserSettings{});

    write(everythingChanged());
    QFile aside(path() + kDamagedSuffix);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
}

TEST_F(SettingsFile, AnUnreadableFileGivesDefaults) {
    // A folder in the file's place cannot be read, not even by the superuser.
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_EQ(read(), UserSettings{});
    write(everythingChanged());
    EXPECT_TRUE(QFileInfo(path()).isDir());

    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(path()).removeRecursively());
        write(everythingChanged());
        QFile::setPermissions(path(), QFileDevice::Permissions());
        EXPECT_EQ(read(), UserSettings{});
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST(UserSettingsFile, LivesAtThePlatformsUsualPlace) {
    const auto file = openUserSettingsFile();
    EXPECT_TRUE(file->fileName().endsWith(QStringLiteral("/Tonewick/Tonewick.conf")))
        << file->fileName().toStdString();
}

} // namespace
} // namespace tonewick::settings

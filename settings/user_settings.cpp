#include "settings/user_settings.h"

#include "settings/value_reader.h"

#include <QFile>
#include <QSettings>

#include <cmath>

namespace tonewick::settings {

namespace {

// The player's own start sound is the first start's: one set of values.
constexpr playback::SoundSettings kPlayerSound;
static_assert(kPlayerSound.note == limits::note.initial);
static_assert(kPlayerSound.velocity == limits::velocity.initial);
static_assert(kPlayerSound.program == limits::program.initial);
static_assert(kPlayerSound.bank == limits::bank.initial);

namespace key {
const QString tickMs = QStringLiteral("speed/tickMs");
const QString effectiveWpm = QStringLiteral("speed/effectiveWpm");
const QString note = QStringLiteral("sound/note");
const QString velocity = QStringLiteral("sound/velocity");
const QString program = QStringLiteral("sound/program");
const QString bank = QStringLiteral("sound/bank");
const QString outputName = QStringLiteral("sound/output");
const QString synthLevelDb = QStringLiteral("sound/synthLevelDb");
const QString loadFileFolder = QStringLiteral("loadFile/folder");
const QString loadFileFilter = QStringLiteral("loadFile/filter");
const QString randomClass = QStringLiteral("random/class");
const QString randomLength = QStringLiteral("random/length");
const QString windows = QStringLiteral("windows");
const QString sendingMidiInput = QStringLiteral("sending/midiInput");
const QString language = QStringLiteral("ui/language");
const QString clickFreeTone = QStringLiteral("sound/clickFreeTone");
const QString toneHz = QStringLiteral("sound/toneHz");
const QString riseMs = QStringLiteral("sound/riseMs");
const QString noise = QStringLiteral("band/noise");
const QString snrDb = QStringLiteral("band/snrDb");
const QString filterHz = QStringLiteral("band/filterHz");
const QString qsb = QStringLiteral("band/qsb");
const QString qrn = QStringLiteral("band/qrn");
const QString qrm = QStringLiteral("band/qrm");
const QString breakIn = QStringLiteral("band/breakIn");
const QString stationBend = QStringLiteral("sound/stationBend");
const QString speechVoice = QStringLiteral("speech/voice");
const QString speechRate = QStringLiteral("speech/rateWpm");
const QString speechVolume = QStringLiteral("speech/volume");
const QString spelling = QStringLiteral("speech/spelling");
const QString meanings = QStringLiteral("speech/meanings");
const QString drillSpeech = QStringLiteral("speech/drills");
} // namespace key

// Off or on, and the three steps of fading, static, other stations, break-in and the
// stations' pitch bend, as the file keeps them.
constexpr Limits<int> kSwitch{0, 1, 0};
constexpr Limits<int> kThreeSteps{0, 2, 0};

// A bad value (out of range, of the wrong type, unparsable) gives its default; the reader
// remembers having met one, so that a write can keep the user's file aside first.
class Reader : public ValueReader {
public:
    using ValueReader::ValueReader;

    double effectiveWpm(const QString& name, double fallback) {
        bool ok = false;
        const double value = file().value(name).toDouble(&ok);
        const bool good = ok && std::isfinite(value) && limits::isEffectiveWpm(value);
        return accept(name, good) ? value : fallback;
    }

    playback::SoundSettings sound() {
        const playback::SoundSettings defaults;
        return {.note = integer(key::note, defaults.note, limits::note),
                .velocity = integer(key::velocity, defaults.velocity, limits::velocity),
                .program = integer(key::program, defaults.program, limits::program),
                .bank = integer(key::bank, defaults.bank, limits::bank),
                .clickFreeTone = integer(key::clickFreeTone, 0, kSwitch) == 1,
                .tone = {.pitchHz = integer(key::toneHz, defaults.tone.pitchHz, limits::toneHz),
                         .riseMs = integer(key::riseMs, defaults.tone.riseMs, limits::riseMs)},
                .band = band(),
                .breakIn = static_cast<band::BreakIn>(integer(key::breakIn, 0, kThreeSteps)),
                .stationBend =
                    static_cast<playback::StationBend>(integer(key::stationBend, 0, kThreeSteps))};
    }

    band::BandConditions band() {
        const band::BandConditions defaults;
        int filter = integer(key::filterHz, defaults.filterHz, {0, 100'000, 0});
        if (!accept(key::filterHz, limits::isReceiverFilter(filter))) {
            filter = defaults.filterHz;
        }
        return {.noise = integer(key::noise, 0, kSwitch) == 1,
                .snrDb = integer(key::snrDb, defaults.snrDb, limits::snrDb),
                .filterHz = filter,
                .qsb = static_cast<band::Fading>(integer(key::qsb, 0, kThreeSteps)),
                .qrn = static_cast<band::Intensity>(integer(key::qrn, 0, kThreeSteps)),
                .qrm = static_cast<band::Intensity>(integer(key::qrm, 0, kThreeSteps))};
    }

    SpeechPreferences speech() {
        const SpeechPreferences defaults;
        QString voice = text(key::speechVoice);
        if (voice.trimmed().isEmpty()) {
            voice = defaults.voice;
        }
        return {.voice = voice,
                .rateWpm = integer(key::speechRate, defaults.rateWpm, limits::speechRateWpm),
                .volume = integer(key::speechVolume, defaults.volume, limits::speechVolume),
                .spellAsLetters = integer(key::spelling, 0, kSwitch) == 1,
                .sayMeanings = integer(key::meanings, 0, kSwitch) == 1,
                .drills = static_cast<DrillSpeech>(integer(key::drillSpeech, 0, kThreeSteps))};
    }

    QMap<QString, QPoint> windowPositions() {
        const QString prefix = key::windows + QLatin1Char('/');
        QMap<QString, QPoint> positions;
        for (const QString& name : file().allKeys()) {
            const QString window = name.mid(prefix.size());
            if (!name.startsWith(prefix) || window.contains(QLatin1Char('/'))) {
                continue;
            }
            const QVariant value = file().value(name);
            if (accept(name,
                       value.typeId() == QMetaType::QPoint && isPlausiblePlace(value.toPoint()))) {
                positions.insert(window, value.toPoint());
            }
        }
        return positions;
    }

private:
    // A window further out than any desktop reaches is a damaged value, not a place.
    static bool isPlausiblePlace(const QPoint& place) {
        constexpr int kFarthest = 100'000;
        return std::abs(place.x()) <= kFarthest && std::abs(place.y()) <= kFarthest;
    }
};

UserSettings readWith(Reader& reader) {
    const UserSettings defaults;
    UserSettings settings;
    settings.tickMs = reader.integer(key::tickMs, defaults.tickMs, limits::tickMs);
    settings.effectiveWpm = reader.effectiveWpm(key::effectiveWpm, defaults.effectiveWpm);
    settings.sound = reader.sound();
    settings.outputName = reader.text(key::outputName);
    settings.synthLevelDb =
        reader.integer(key::synthLevelDb, defaults.synthLevelDb, limits::synthLevelDb);
    settings.loadFileFolder = reader.text(key::loadFileFolder);
    settings.loadFileFilter =
        reader.integer(key::loadFileFilter, defaults.loadFileFilter, limits::loadFileFilter);
    settings.randomClass =
        reader.integer(key::randomClass, defaults.randomClass, limits::randomClass);
    settings.randomLength =
        reader.integer(key::randomLength, defaults.randomLength, limits::randomLength);
    settings.windowPositions = reader.windowPositions();
    settings.sendingMidiInput = reader.text(key::sendingMidiInput);
    settings.speech = reader.speech();
    settings.language = reader.text(key::language);
    return settings;
}

void writeBand(QSettings& file, const playback::SoundSettings& sound) {
    file.setValue(key::clickFreeTone, sound.clickFreeTone ? 1 : 0);
    file.setValue(key::toneHz, sound.tone.pitchHz);
    file.setValue(key::riseMs, sound.tone.riseMs);
    file.setValue(key::noise, sound.band.noise ? 1 : 0);
    file.setValue(key::snrDb, sound.band.snrDb);
    file.setValue(key::filterHz, sound.band.filterHz);
    file.setValue(key::qsb, static_cast<int>(sound.band.qsb));
    file.setValue(key::qrn, static_cast<int>(sound.band.qrn));
    file.setValue(key::qrm, static_cast<int>(sound.band.qrm));
    file.setValue(key::breakIn, static_cast<int>(sound.breakIn));
    file.setValue(key::stationBend, static_cast<int>(sound.stationBend));
}

void writeSpeech(QSettings& file, const SpeechPreferences& speech) {
    file.setValue(key::speechVoice, speech.voice);
    file.setValue(key::speechRate, speech.rateWpm);
    file.setValue(key::speechVolume, speech.volume);
    file.setValue(key::spelling, speech.spellAsLetters ? 1 : 0);
    file.setValue(key::meanings, speech.sayMeanings ? 1 : 0);
    file.setValue(key::drillSpeech, static_cast<int>(speech.drills));
}

void writeWindowPositions(QSettings& file, const QMap<QString, QPoint>& positions) {
    file.beginGroup(key::windows);
    for (auto place = positions.cbegin(); place != positions.cend(); ++place) {
        file.setValue(place.key(), place.value());
    }
    file.endGroup();
}

// Writing replaces the bad values; the file as the user had it stays beside it.
// Every line empty, a comment, a [group] or a key=value. QSettings reads past lines that are
// none of these (and its status may not say so once the file was read before), so the
// file's own text is looked at.
bool looksLikeSettingsText(const QByteArray& bytes) {
    if (bytes.contains('\0')) {
        return false;
    }
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const bool fine = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.endsWith(']')) || line.indexOf('=') > 0;
        if (!fine) {
            return false;
        }
    }
    return true;
}

bool isDamaged(const QSettings& file) {
    QFile raw(file.fileName());
    if (!raw.open(QIODevice::ReadOnly)) {
        return false;
    }
    if (!looksLikeSettingsText(raw.readAll())) {
        return true;
    }
    Reader reader(file);
    readWith(reader);
    return reader.sawBadValue();
}

void keepDamagedFileAside(const QSettings& file) {
    if (!isDamaged(file)) {
        return;
    }
    const QString aside = file.fileName() + kDamagedSuffix;
    QFile::remove(aside);
    QFile::copy(file.fileName(), aside);
}

} // namespace

morse::GapSpacing gapSpacing(const UserSettings& settings) {
    return morse::farnsworthSpacing(settings.tickMs, settings.effectiveWpm);
}

playback::PlaybackPreferences playbackPreferences(const UserSettings& settings) {
    return {.sound = settings.sound,
            .levelDb = static_cast<double>(settings.synthLevelDb),
            .outputName = settings.outputName.toStdString()};
}

std::unique_ptr<QSettings> openUserSettingsFile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tonewick"), QStringLiteral("Tonewick"));
}

UserSettings readUserSettings(const QSettings& file) {
    Reader reader(file);
    return readWith(reader);
}

void writeUserSettings(QSettings& file, const UserSettings& settings) {
    keepDamagedFileAside(file);
    file.setValue(key::tickMs, settings.tickMs);
    file.setValue(key::effectiveWpm, settings.effectiveWpm);
    file.setValue(key::note, settings.sound.note);
    file.setValue(key::velocity, settings.sound.velocity);
    file.setValue(key::program, settings.sound.program);
    file.setValue(key::bank, settings.sound.bank);
    writeBand(file, settings.sound);
    file.setValue(key::outputName, settings.outputName);
    file.setValue(key::synthLevelDb, settings.synthLevelDb);
    file.setValue(key::loadFileFolder, settings.loadFileFolder);
    file.setValue(key::loadFileFilter, settings.loadFileFilter);
    file.setValue(key::randomClass, settings.randomClass);
    file.setValue(key::randomLength, settings.randomLength);
    writeWindowPositions(file, settings.windowPositions);
    file.setValue(key::sendingMidiInput, settings.sendingMidiInput);
    writeSpeech(file, settings.speech);
    file.setValue(key::language, settings.language);
    file.sync();
}

} // namespace tonewick::settings

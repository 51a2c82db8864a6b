#include "settings/pileup_settings.h"

#include "settings/value_reader.h"

namespace tonewick::settings {

namespace {

const QString kGroup = QStringLiteral("pileup/");
const QString kExchangeGroup = QStringLiteral("pileup/exchange");

// The caller sources, the contest's stages and the intensities, by their place.
constexpr Limits<int> kSources{0, 2, 0};
constexpr Limits<int> kStages{0, 2, 1};
constexpr Limits<int> kIntensities{0, 2, 0};

QString key(const char* name) {
    return kGroup + QLatin1String(name);
}

int receiverFilter(ValueReader& reader, const QString& name) {
    const int filter = reader.integer(name, limits::kInitialReceiverFilter, {0, 100'000, 0});
    return limits::isReceiverFilter(filter) ? filter : limits::kInitialReceiverFilter;
}

void readBand(ValueReader& reader, PileUpSettings& s) {
    s.noise = reader.onOff(key("noise"), false);
    s.snrDb = reader.integer(key("snrDb"), limits::snrDb.initial, limits::snrDb);
    s.qsb = reader.onOff(key("qsb"), false);
    s.flutter = reader.onOff(key("flutter"), false);
    s.qrn = static_cast<band::Intensity>(reader.integer(key("qrn"), 0, kIntensities));
    s.qrm = static_cast<band::Intensity>(reader.integer(key("qrm"), 0, kIntensities));
}

QMap<QString, QString> readExchange(const QSettings& file, ValueReader& reader) {
    QMap<QString, QString> exchange;
    const QString prefix = kExchangeGroup + QLatin1Char('/');
    for (const QString& name : file.allKeys()) {
        if (name.startsWith(prefix) && !name.mid(prefix.size()).contains(QLatin1Char('/'))) {
            exchange.insert(name.mid(prefix.size()), reader.text(name));
        }
    }
    return exchange;
}

} // namespace

PileUpSettings readPileUpSettings(const QSettings& file) {
    ValueReader reader(file);
    PileUpSettings s;
    s.contest = reader.text(key("contest"));
    s.call = reader.text(key("call"));
    s.exchange = readExchange(file, reader);
    s.stage = reader.integer(key("stage"), kStages.initial, kStages);
    s.wpm = reader.integer(key("wpm"), limits::pileUpWpm.initial, limits::pileUpWpm);
    s.pitchHz = reader.integer(key("pitchHz"), limits::toneHz.initial, limits::toneHz);
    s.filterHz = receiverFilter(reader, key("filterHz"));
    s.activity =
        reader.integer(key("activity"), limits::pileUpActivity.initial, limits::pileUpActivity);
    s.minutes =
        reader.integer(key("minutes"), limits::pileUpMinutes.initial, limits::pileUpMinutes);
    readBand(reader, s);
    s.lids = reader.onOff(key("lids"), false);
    s.source = static_cast<CallerSourceKind>(reader.integer(key("source"), 0, kSources));
    s.listFile = reader.text(key("listFile"));
    s.logFile = reader.text(key("logFile"));
    s.keyerMode = reader.integer(key("keyerMode"), kKeyerModes.initial, kKeyerModes);
    s.reversed = reader.onOff(key("reversed"), false);
    s.loggerLink = reader.onOff(key("loggerLink"), false);
    s.loggerPort =
        reader.integer(key("loggerPort"), limits::loggerPort.initial, limits::loggerPort);
    s.loggerNetwork = reader.onOff(key("loggerNetwork"), false);
    return s;
}

void writePileUpSettings(QSettings& file, const PileUpSettings& s) {
    file.setValue(key("contest"), s.contest);
    file.setValue(key("call"), s.call);
    file.remove(kExchangeGroup);
    for (auto value = s.exchange.cbegin(); value != s.exchange.cend(); ++value) {
        file.setValue(kExchangeGroup + QLatin1Char('/') + value.key(), value.value());
    }
    file.setValue(key("stage"), s.stage);
    file.setValue(key("wpm"), s.wpm);
    file.setValue(key("pitchHz"), s.pitchHz);
    file.setValue(key("filterHz"), s.filterHz);
    file.setValue(key("activity"), s.activity);
    file.setValue(key("minutes"), s.minutes);
    file.setValue(key("noise"), s.noise ? 1 : 0);
    file.setValue(key("snrDb"), s.snrDb);
    file.setValue(key("qsb"), s.qsb ? 1 : 0);
    file.setValue(key("flutter"), s.flutter ? 1 : 0);
    file.setValue(key("qrn"), static_cast<int>(s.qrn));
    file.setValue(key("qrm"), static_cast<int>(s.qrm));
    file.setValue(key("lids"), s.lids ? 1 : 0);
    file.setValue(key("source"), static_cast<int>(s.source));
    file.setValue(key("listFile"), s.listFile);
    file.setValue(key("logFile"), s.logFile);
    file.setValue(key("keyerMode"), s.keyerMode);
    file.setValue(key("reversed"), s.reversed ? 1 : 0);
    file.setValue(key("loggerLink"), s.loggerLink ? 1 : 0);
    file.setValue(key("loggerPort"), s.loggerPort);
    file.setValue(key("loggerNetwork"), s.loggerNetwork ? 1 : 0);
}

} // namespace tonewick::settings

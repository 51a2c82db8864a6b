#include "app/command_line_band.h"

#include "limits/limits.h"

#include <QCommandLineParser>

#include <limits>

namespace tonewick::app {
namespace {

namespace limits = settings::limits;

class BadValue {
public:
    explicit BadValue(QString text) : text(std::move(text)) {}
    QString text;
};

QString filterList() {
    QStringList names;
    for (const int hz : limits::kReceiverFilters) {
        names.append(QString::number(hz));
    }
    return names.join(QStringLiteral(", "));
}

int whole(const QCommandLineParser& parser, const QString& name, int low, int high) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        throw BadValue(QStringLiteral("--%1 must be a whole number from %2 to %3")
                           .arg(name)
                           .arg(low)
                           .arg(high));
    }
    return value;
}

template <typename T>
T choice(const QCommandLineParser& parser, const QString& name, const QString& first, T firstValue,
         const QString& second, T secondValue) {
    const QString value = parser.value(name);
    if (value == first) {
        return firstValue;
    }
    if (value == second) {
        return secondValue;
    }
    throw BadValue(QStringLiteral("--%1 must be %2 or %3").arg(name, first, second));
}

std::optional<band::Intensity> intensity(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) {
        return std::nullopt;
    }
    return choice(parser, name, QStringLiteral("light"), band::Intensity::Light,
                  QStringLiteral("heavy"), band::Intensity::Heavy);
}

BandRequest read(const QCommandLineParser& parser) {
    BandRequest request;
    const auto given = [&parser](const char* name) {
        return parser.isSet(QString::fromLatin1(name));
    };
    if (given("tone")) {
        request.toneHz =
            whole(parser, QStringLiteral("tone"), limits::toneHz.low, limits::toneHz.high);
    }
    if (given("rise")) {
        request.riseMs =
            whole(parser, QStringLiteral("rise"), limits::riseMs.low, limits::riseMs.high);
    }
    if (given("snr")) {
        request.snrDb = whole(parser, QStringLiteral("snr"), limits::snrDb.low, limits::snrDb.high);
    }
    if (given("filter")) {
        bool ok = false;
        const int hz = parser.value(QStringLiteral("filter")).toInt(&ok);
        if (!ok || !limits::isReceiverFilter(hz)) {
            throw BadValue(QStringLiteral("--filter must be one of %1").arg(filterList()));
        }
        request.filterHz = hz;
    }
    if (given("qsb")) {
        request.qsb = choice(parser, QStringLiteral("qsb"), QStringLiteral("slow"),
                             band::Fading::Slow, QStringLiteral("fast"), band::Fading::Fast);
    }
    request.qrn = intensity(parser, QStringLiteral("qrn"));
    request.qrm = intensity(parser, QStringLiteral("qrm"));
    if (given("seed")) {
        bool ok = false;
        const qulonglong seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok) {
            throw BadValue(QStringLiteral("--seed must be a whole number from 0 to %1")
                               .arg(std::numeric_limits<qulonglong>::max()));
        }
        request.seed = seed;
    }
    return request;
}

} // namespace

QStringList bandOptionNames() {
    return {QStringLiteral("tone"),   QStringLiteral("rise"), QStringLiteral("snr"),
            QStringLiteral("filter"), QStringLiteral("qsb"),  QStringLiteral("qrn"),
            QStringLiteral("qrm"),    QStringLiteral("seed")};
}

void addBandOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("tone"),
         QStringLiteral("The click-free sine tone at HZ, %1 to %2 (instead of the instrument).")
             .arg(limits::toneHz.low)
             .arg(limits::toneHz.high),
         QStringLiteral("HZ")},
        {QStringLiteral("rise"),
         QStringLiteral("Rise and fall time of the click-free tone in ms, %1 to %2.")
             .arg(limits::riseMs.low)
             .arg(limits::riseMs.high),
         QStringLiteral("MS")},
        {QStringLiteral("snr"),
         QStringLiteral("Band noise at this signal-to-noise ratio in dB (noise counted in "
                        "500 Hz), %1 to %2.")
             .arg(limits::snrDb.low)
             .arg(limits::snrDb.high),
         QStringLiteral("DB")},
        {QStringLiteral("filter"),
         QStringLiteral("Receiver filter bandwidth in Hz: %1.").arg(filterList()),
         QStringLiteral("HZ")},
        {QStringLiteral("qsb"), QStringLiteral("Fading: slow or fast."), QStringLiteral("RATE")},
        {QStringLiteral("qrn"), QStringLiteral("Static crashes: light or heavy."),
         QStringLiteral("LEVEL")},
        {QStringLiteral("qrm"), QStringLiteral("Other stations: light or heavy."),
         QStringLiteral("LEVEL")},
        {QStringLiteral("seed"),
         QStringLiteral("Seed of the band's random draws: the same seed gives the same sound."),
         QStringLiteral("N")},
    });
}

std::optional<BandRequest> readBandRequest(const QCommandLineParser& parser, QString& error) {
    try {
        return read(parser);
    } catch (const BadValue& bad) {
        error = bad.text;
        return std::nullopt;
    }
}

playback::SoundSettings withBandRequest(playback::SoundSettings sound, const BandRequest& request) {
    if (request.toneHz) {
        sound.clickFreeTone = true;
        sound.tone.pitchHz = *request.toneHz;
    }
    sound.tone.riseMs = request.riseMs.value_or(sound.tone.riseMs);
    if (request.snrDb) {
        sound.band.noise = true;
        sound.band.snrDb = *request.snrDb;
    }
    sound.band.filterHz = request.filterHz.value_or(sound.band.filterHz);
    sound.band.qsb = request.qsb.value_or(sound.band.qsb);
    sound.band.qrn = request.qrn.value_or(sound.band.qrn);
    sound.band.qrm = request.qrm.value_or(sound.band.qrm);
    return sound;
}

} // namespace tonewick::app

#include "app/command_line_band.h"
#include "app/command_line_words.h"

#include "limits/limits.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <limits>

namespace tonewick::app {
namespace {

namespace limits = settings::limits;

// The words --qsb, --qrn and --qrm take, in every language.
const QString kSlow = QStringLiteral("slow");
const QString kFast = QStringLiteral("fast");
const QString kLight = QStringLiteral("light");
const QString kHeavy = QStringLiteral("heavy");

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
        throw BadValue(CommandLineWords::tr("--%1 must be a whole number from %2 to %3")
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
    //: %1 is the option's name, %2 and %3 the words it takes, typed as they stand
    throw BadValue(CommandLineWords::tr("--%1 must be %2 or %3").arg(name, first, second));
}

std::optional<band::Intensity> intensity(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) {
        return std::nullopt;
    }
    return choice(parser, name, kLight, band::Intensity::Light, kHeavy, band::Intensity::Heavy);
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
            //: %1 is the option's name, %2 the bandwidths it takes ("250, 500, 2400")
            throw BadValue(CommandLineWords::tr("--%1 must be one of %2")
                               .arg(QStringLiteral("filter"), filterList()));
        }
        request.filterHz = hz;
    }
    if (given("qsb")) {
        request.qsb = choice(parser, QStringLiteral("qsb"), kSlow, band::Fading::Slow, kFast,
                             band::Fading::Fast);
    }
    request.qrn = intensity(parser, QStringLiteral("qrn"));
    request.qrm = intensity(parser, QStringLiteral("qrm"));
    if (given("seed")) {
        bool ok = false;
        const qulonglong seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok) {
            throw BadValue(CommandLineWords::tr("--%1 must be a whole number from %2 to %3")
                               .arg(QStringLiteral("seed"))
                               .arg(0)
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
         //: HZ is the name the help gives the option's value
         CommandLineWords::tr(
             "The click-free sine tone at HZ, %1 to %2 (instead of the instrument).")
             .arg(limits::toneHz.low)
             .arg(limits::toneHz.high),
         //: the value of --tone and --filter, in hertz
         CommandLineWords::tr("HZ")},
        {QStringLiteral("rise"),
         CommandLineWords::tr("Rise and fall time of the click-free tone in ms, %1 to %2.")
             .arg(limits::riseMs.low)
             .arg(limits::riseMs.high),
         CommandLineWords::tr("MS")},
        {QStringLiteral("snr"),
         CommandLineWords::tr(
             "Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), "
             "%1 to %2.")
             .arg(limits::snrDb.low)
             .arg(limits::snrDb.high),
         //: the value of --snr, in decibels
         CommandLineWords::tr("DB")},
        {QStringLiteral("filter"),
         CommandLineWords::tr("Receiver filter bandwidth in Hz: %1.").arg(filterList()),
         CommandLineWords::tr("HZ")},
        //: %1 and %2 are the words the option takes, typed as they stand
        {QStringLiteral("qsb"), CommandLineWords::tr("Fading: %1 or %2.").arg(kSlow, kFast),
         //: the value of --qsb, how fast the signal fades
         CommandLineWords::tr("RATE")},
        //: %1 and %2 are the words the option takes, typed as they stand
        {QStringLiteral("qrn"),
         CommandLineWords::tr("Static crashes: %1 or %2.").arg(kLight, kHeavy),
         //: the value of --qrn and --qrm, how much of it there is
         CommandLineWords::tr("LEVEL")},
        //: %1 and %2 are the words the option takes, typed as they stand
        {QStringLiteral("qrm"),
         CommandLineWords::tr("Other stations: %1 or %2.").arg(kLight, kHeavy),
         CommandLineWords::tr("LEVEL")},
        {QStringLiteral("seed"),
         CommandLineWords::tr(
             "Seed of the band's random draws: the same seed gives the same sound."),
         CommandLineWords::tr("N")},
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

#pragma once

#include "band/band_settings.h"
#include "limits/limits.h"

#include <QMap>
#include <QString>

class QSettings;

namespace tonewick::settings {

/// @brief Where a pile-up's callers come from.
enum class CallerSourceKind { Generated, CallsignList, ContestLog };

/// @brief How the learner keys a pile-up besides the keyboard: the keyer's modes, as the
/// Sending window offers them.
inline constexpr Limits<int> kKeyerModes{0, 3, 2}; ///< Iambic B at first

/// @brief The Pile-up window's set-up as it stays across runs. The defaults are a first
/// start's; nothing here touches any other window's settings.
struct PileUpSettings {
    QString contest;                 ///< the contest's id; empty: the first of the file
    QString call;                    ///< the learner's call; empty until given
    QMap<QString, QString> exchange; ///< by field kind name ("name", "cq-zone", ...)
    int stage = 1;                   ///< where in the contest: start, middle, end
    int wpm = limits::pileUpWpm.initial;
    int pitchHz = limits::toneHz.initial;
    int filterHz = limits::kInitialReceiverFilter;
    int activity = limits::pileUpActivity.initial;
    int minutes = limits::pileUpMinutes.initial;
    bool noise = false;
    int snrDb = limits::snrDb.initial;
    bool qsb = false;
    bool flutter = false;
    band::Intensity qrn = band::Intensity::Off;
    band::Intensity qrm = band::Intensity::Off;
    bool lids = false;
    CallerSourceKind source = CallerSourceKind::Generated;
    QString listFile;
    QString logFile;
    int keyerMode = kKeyerModes.initial;
    bool reversed = false;
    bool loggerLink = false; ///< listen for a contest logger
    int loggerPort = limits::loggerPort.initial;
    bool loggerNetwork = false; ///< from other machines too, not only this one

    bool operator==(const PileUpSettings&) const = default;
};

/// @brief Reads the set-up; a missing or bad value gives its default.
PileUpSettings readPileUpSettings(const QSettings& file);
void writePileUpSettings(QSettings& file, const PileUpSettings& settings);

} // namespace tonewick::settings

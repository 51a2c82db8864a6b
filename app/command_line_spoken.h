#pragma once

#include "app/command_line_band.h"
#include "export/spoken_set_job.h"
#include "settings/user_settings.h"
#include "speech/spoken_set_items.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace tonewick::app {

/// @brief A spoken set as `--export OUT --spoken FILE` or `--spoken-set KIND` asks for it;
/// what is not given comes from the user's settings or the set's first-start shape.
struct SpokenRequest {
    speech::SetSource source = speech::SetSource::TextFile;
    QString path; ///< the text file, or the callsign list (--list)
    std::optional<int> lesson;
    std::optional<int> count;
    std::optional<double> wpm; ///< --speed's first figure
    std::optional<double> effectiveWpm;
    std::optional<int> pauseMs;
    std::optional<int> gapMs;
    std::optional<int> morseRepeats;
    std::optional<int> voiceRepeats;
    bool randomPitch = false;
    bool courtesyTone = false;
    std::optional<QString> voice;
    std::optional<int> speechRateWpm;
    std::optional<bool> spellAsLetters;
    bool sayMeanings = false;
};

/// @brief The spoken set's options' names (they only go with --export).
QStringList spokenOptionNames();
/// @brief Adds --spoken, --spoken-set, --lesson, --list, --count, --speed, --pause, --gap,
/// --morse-repeats, --voice-repeats, --random-pitch, --courtesy-tone, --voice,
/// --speech-rate, --spelling and --meanings.
void addSpokenOptions(QCommandLineParser& parser);
/// @brief The first of the spoken set's options given, by name; empty when none is.
QString spokenOptionGiven(const QCommandLineParser& parser);
/// @brief True when the command line asks for a spoken set.
bool asksForSpokenSet(const QCommandLineParser& parser);
/// @brief Reads them; on a bad value or a mix that makes no set, nothing, with @p error its
/// one-line text.
std::optional<SpokenRequest> readSpokenRequest(const QCommandLineParser& parser, QString& error);

/// @brief The set @p spoken asks for, at the export's tick (--tick) when no speed is given,
/// the band's tone and rise (--tone, --rise), the rest from @p user's settings.
exporter::SpokenSetRequest spokenSetRequest(const SpokenRequest& spoken, std::optional<int> tickMs,
                                            const BandRequest& band,
                                            const settings::UserSettings& user);

/// @brief The installed voices, one a line: what selects it, its name and language.
QString voicesText();

} // namespace tonewick::app

#pragma once

#include "callsigns/prefix_table.h"
#include "pileup/pileup_data.h"
#include "qso/phrase_book.h"
#include "qso/qso_kind.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::qso {

inline constexpr const char kKindsFile[] = "qso_kinds.txt";
inline constexpr const char kPhrasesFile[] = "qso_phrases.txt";
inline constexpr const char kTownsFile[] = "qso_qths.txt";
inline constexpr const char kStationFile[] = "qso_station.txt";

/// @brief Choices by a key: towns by a country's id ("*" for every other country), or the
/// things a station tells of by their kind ("rig", "weather").
using Choices = std::map<std::string, std::vector<std::string>, std::less<>>;

/// @brief Rows of a key, then choices with a comma between them; the rows it cannot use are
/// said in @p problems.
Choices parseChoices(std::string_view text, std::vector<std::string>& problems);

/// @brief Everything a QSO partner reads from the program's data files.
struct QsoData {
    std::vector<QsoKind> kinds; ///< only those every over of which has a phrase
    PhraseBook phrases;
    Choices towns;
    Choices station;
    pileup::NameList names;
    callsigns::PrefixTable prefixes;
    /// @brief For the window, one line each: a file not found, a row left out, an over
    /// without a phrase, a placeholder no file fills.
    std::vector<std::string> problems;

    /// @brief Whether a QSO can be made: a kind, names, towns for any country and prefixes.
    bool usable() const;
    const QsoKind* kind(std::string_view id) const;
};

/// @brief Reads the partner's data files (and the names and prefixes the pile-up reads) from
/// the first of @p folders that holds each.
QsoData loadQsoData(const std::vector<std::string>& folders);

/// @brief The texts of the files, as loadQsoData() reads them.
struct QsoTexts {
    std::string_view kinds, phrases, towns, station, names, prefixes;
};
QsoData parseQsoData(const QsoTexts& texts);

} // namespace tonewick::qso

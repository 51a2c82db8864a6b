#pragma once

#include "qso/qso_kind.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::qso {

/// @brief An item as a partner copied it, and whether it is sure of it: a value sent twice
/// alike, or once and clean, is sure; copies that disagree, a character it could not read,
/// a value the item can't hold are not.
struct ItemCopy {
    std::string value; ///< as read, in capitals, repeats left out
    bool sure = false;

    bool operator==(const ItemCopy&) const = default;
};

/// @brief What a partner reads in an over: the calls, the items it waits for, and what the
/// over asks of it.
struct QsoOverReading {
    std::vector<std::string> words; ///< in capitals, with the words corrected (EEEE, HH) left out
    bool cq = false;
    std::string addressee;          ///< the call before DE, else the first call
    std::string sender;             ///< the call after DE; empty without one
    std::vector<std::string> calls; ///< every word that may be a call, in order
    std::map<Item, ItemCopy> items; ///< the kind's items the over gave
    bool again = false;             ///< AGN, ?, PSE RPT: the last over again
    std::vector<Item> asked;        ///< RPT NAME, NAME?, QTH?: these items again
    bool slower = false;            ///< QRS
    bool faster = false;            ///< QRQ
    bool content = false;           ///< words besides calls, requests and the words around them
};

/// @brief Reads @p text as a partner in a QSO of @p kind: filler words skipped, a word before
/// a correction (a run of four or more E, or HH) dropped, each of the items the partner waits
/// for read after its word ("NAME BOB BOB", "UR RST 5NN", "QTH NR RENO") or, in a kind read
/// in order, where it comes after the RST; RST and numbers as their digits.
QsoOverReading readQsoOver(std::string_view text, const QsoKind& kind);

/// @brief Whether @p text, an over as it is being decoded, has ended a word that closes an
/// over (K, KN, BK, AR, SK or 73; KN run together as '('): its last word and a blank after.
bool closesOver(std::string_view text);

} // namespace tonewick::qso

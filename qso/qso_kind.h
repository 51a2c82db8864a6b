#pragma once

#include "qso/qso_item.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tonewick::qso {

/// @brief How a partner reads the items of an over: each after its word ("NAME BOB"), or in
/// their order after the RST ("5NN MA").
enum class Reading { ByWords, InOrder };

/// @brief A kind of QSO, as a row of the kinds file: its overs, what each side gives, how an
/// over is read and how long a partner waits after an over that did not close.
struct QsoKind {
    std::string id;                          ///< "ragchew"
    std::string title;                       ///< "Ragchew"
    std::vector<std::string> oversCalling;   ///< the partner's, when it calls CQ: "call", ...
    std::vector<std::string> oversAnswering; ///< when it answers a CQ: "answer", ...
    std::vector<Item> partnerGives;          ///< what it tells of itself
    std::vector<Item> learnerGives;          ///< what it waits to copy of the other
    Reading reading = Reading::ByWords;
    std::chrono::milliseconds pause{3000};

    /// @brief Whether the partner tells @p item of itself.
    bool gives(Item item) const;
    /// @brief Whether the partner waits to copy @p item.
    bool wants(Item item) const;
};

/// @brief The kinds of a kinds file, in its order, with its rows it cannot use said in
/// @p problems ("line 12: ...").
std::vector<QsoKind> parseKinds(std::string_view text, std::vector<std::string>& problems);

} // namespace tonewick::qso

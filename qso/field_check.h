#pragma once

#include "qso/qso_item.h"
#include "qso/qso_kind.h"
#include "qso/qso_operator.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::qso {

/// @brief One line of a log: the call and the items.
struct LogEntry {
    std::string call;
    std::map<Item, std::string> items;
};

/// @brief What @p op told of itself in @p overs, of the items @p kind has a station give: its
/// call once sent (empty before), and each item whose value it sent (a level may leave an item
/// out, a QSO cut short others).
LogEntry toldLog(const QsoOperator& op, const QsoKind& kind, const std::vector<std::string>& overs);

/// @brief One field of a copied log against what was sent.
struct FieldCheck {
    std::optional<Item> item; ///< none: the call
    std::string sent;
    std::string copied;
    bool right = false;
};

/// @brief The fields of @p copied checked against @p sent, the call first (when @p sent has
/// one), then every item @p sent holds, in the order of allItems(): letter case and blanks between
/// words never count, an RST or a number compares as its figures (5NN as 599, cut numbers as
/// digits).
std::vector<FieldCheck> checkLog(const LogEntry& sent, const LogEntry& copied);

} // namespace tonewick::qso

#include "qso/field_check.h"

#include <algorithm>

namespace tonewick::qso {

LogEntry toldLog(const QsoOperator& op, const QsoKind& kind,
                 const std::vector<std::string>& overs) {
    // Whole words of an over: "5NN" in "UR 5NN 5NN", never a part of another word.
    const auto told = [&overs](const std::string& value) {
        return !value.empty() && std::ranges::any_of(overs, [&](const std::string& over) {
            return (" " + over + " ").find(" " + value + " ") != std::string::npos;
        });
    };
    LogEntry log{told(op.call) ? op.call : std::string(), {}};
    for (const Item item : kind.partnerGives) {
        if (told(op.sent(item))) {
            log.items[item] = op.facts.at(std::string(infoOf(item).placeholder));
        }
    }
    return log;
}

std::vector<FieldCheck> checkLog(const LogEntry& sent, const LogEntry& copied) {
    std::vector<FieldCheck> checks;
    // A call is one word: what the name of a town's words are to it, blanks are not.
    const auto callOf = [](const std::string& call) { return itemValue(Item::Reference, call); };
    if (!sent.call.empty()) {
        checks.push_back(
            {std::nullopt, sent.call, copied.call, callOf(sent.call) == callOf(copied.call)});
    }
    for (const ItemInfo& info : allItems()) {
        const auto truth = sent.items.find(info.item);
        if (truth == sent.items.end() || truth->second.empty()) {
            continue;
        }
        const auto copy = copied.items.find(info.item);
        const std::string typed = copy == copied.items.end() ? std::string() : copy->second;
        checks.push_back(
            {info.item, truth->second, typed,
             !typed.empty() && itemValue(info.item, truth->second) == itemValue(info.item, typed)});
    }
    return checks;
}

} // namespace tonewick::qso

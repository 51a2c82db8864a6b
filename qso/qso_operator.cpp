#include "qso/qso_operator.h"

#include "callsigns/callsign_generator.h"
#include "callsigns/seeded_draw.h"
#include "pileup/over_reading.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tonewick::qso {

namespace {

using callsigns::uniformIndex;
using callsigns::uniformInt;

constexpr int kCallTries = 50;
constexpr int kHardLevel = 3;

// Reports by level: a strong clean signal first, weaker and fading ones as it gets harder.
constexpr std::array<std::string_view, 1> kEasyReports = {"599"};
constexpr std::array<std::string_view, 3> kMediumReports = {"599", "589", "579"};
constexpr std::array<std::string_view, 5> kHardReports = {"579", "569", "559", "449", "339"};
// Contest numbers: a small one for a beginner, anything later on.
constexpr std::array<int, 3> kHighestNumber = {99, 500, 1500};

template <typename Values> const auto& oneOf(const Values& values, std::mt19937_64& engine) {
    return values[uniformIndex(engine, values.size())];
}

std::string reportFor(const OperatorDraw& draw, std::mt19937_64& engine) {
    // Contests and short exchanges give 599 whatever they hear.
    if (draw.level == 1 || draw.kind->reading == Reading::InOrder) {
        return std::string(oneOf(kEasyReports, engine));
    }
    return std::string(draw.level == 2 ? oneOf(kMediumReports, engine)
                                       : oneOf(kHardReports, engine));
}

// A town of the call area's states where the country has states and a town there.
std::string townFor(const QsoData& data, const std::optional<callsigns::CallLocation>& where,
                    std::mt19937_64& engine) {
    const auto own = where ? data.towns.find(where->country.id) : data.towns.end();
    const std::vector<std::string>& towns =
        own != data.towns.end() ? own->second : data.towns.find("*")->second;
    std::vector<std::string> inArea;
    for (const std::string& town : towns) {
        const auto words = pileup::wordsOf(town);
        if (where && std::ranges::find(where->states, words.back()) != where->states.end()) {
            inArea.push_back(town);
        }
    }
    return oneOf(inArea.empty() ? towns : inArea, engine);
}

std::string stateOf(const std::string& town, const std::optional<callsigns::CallLocation>& where) {
    const auto words = pileup::wordsOf(town);
    const bool hasStates = where && !where->states.empty() && words.size() > 1;
    return hasStates ? words.back() : words.front();
}

std::string drawCall(const QsoData& data, std::mt19937_64& engine) {
    callsigns::CallsignGenerator generator(engine(), {0.0});
    std::string call = generator.next();
    for (int i = 1; i < kCallTries && !data.prefixes.locate(call); ++i) {
        call = generator.next();
    }
    return call;
}

} // namespace

std::string QsoOperator::sent(Item item) const {
    const auto value = facts.find(infoOf(item).placeholder);
    if (value == facts.end()) {
        return {};
    }
    return sentValue(item, value->second, item == Item::Rst ? cutReport : cutFigures);
}

QsoOperator drawOperator(const QsoData& data, const OperatorDraw& draw, std::mt19937_64& engine) {
    QsoOperator op;
    op.call = drawCall(data, engine);
    const auto where = data.prefixes.locate(op.call);
    op.countryId = where ? where->country.id : std::string();
    op.facts["name"] = data.names.draw(op.countryId, engine);
    op.facts["qth"] = townFor(data, where, engine);
    op.facts["state"] = stateOf(op.facts["qth"], where);
    for (const auto& [thing, choices] : data.station) {
        op.facts[thing] = oneOf(choices, engine);
    }
    op.facts["rst"] = reportFor(draw, engine);
    const int level = std::clamp(draw.level, 1, kHardLevel);
    op.facts["nr"] = std::to_string(uniformInt(engine, 1, kHighestNumber[level - 1]));
    const int park = uniformInt(engine, 1, 9999);
    if (draw.activates) {
        std::string digits = std::to_string(park);
        op.facts["ref"] = (op.countryId.empty() ? "K" : op.countryId) + "-" +
                          std::string(4 - digits.size(), '0') + digits;
    }
    // Short exchanges are sent as contesters send them, the numbers cut at the hard level.
    op.cutReport = draw.kind->reading == Reading::InOrder && draw.level >= 2;
    op.cutFigures = op.cutReport && level == kHardLevel;
    return op;
}

} // namespace tonewick::qso

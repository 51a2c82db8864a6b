#include "pileup/log_check.h"

#include "callsigns/call_parts.h"
#include "pileup/over_reading.h"

#include <algorithm>
#include <climits>
#include <set>

namespace tonewick::pileup {

namespace {

using callsigns::PrefixTable;

std::string callOf(const std::string& typed) {
    return readField(FieldKind::Name, typed);
}

Time distance(Time a, Time b) {
    return a > b ? a - b : b - a;
}

// The unclaimed caller that logged and whose call @p rank puts first (lowest), nearest in time
// among equals; -1 for none.
template <typename Rank>
int bestRecord(const std::vector<CallerRecord>& truth, const std::vector<bool>& claimed,
               const LoggedQso& qso, Rank rank) {
    int best = -1;
    std::pair<int, Time> bestKey{INT_MAX, Time::max()};
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const std::optional<int> r = rank(truth[i].call);
        if (claimed[i] || !truth[i].logged || !r) {
            continue;
        }
        const std::pair<int, Time> key{*r, distance(*truth[i].logged, qso.time)};
        if (key < bestKey) {
            bestKey = key;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<int> wrongFields(const Contest& contest, const LoggedQso& qso,
                             const CallerRecord& record) {
    std::vector<int> wrong;
    for (std::size_t i = 0; i < contest.exchange.size(); ++i) {
        const FieldKind kind = contest.exchange[i].kind;
        const std::string copied = i < qso.received.size() ? qso.received[i] : std::string();
        const std::string sent = i < record.exchange.size() ? record.exchange[i] : std::string();
        if (contest.exchange[i].checked && readField(kind, copied) != readField(kind, sent)) {
            wrong.push_back(static_cast<int>(i));
        }
    }
    return wrong;
}

std::string fieldValue(const Contest& contest, const LoggedQso& qso, FieldKind kind) {
    for (std::size_t i = 0; i < contest.exchange.size() && i < qso.received.size(); ++i) {
        if (contest.exchange[i].kind == kind) {
            return readField(kind, qso.received[i]);
        }
    }
    return {};
}

// What a verified QSO counts as for one kind of multiplier; empty for nothing.
std::string multiplierOf(Multiplier multiplier, const Contest& contest, const LoggedQso& qso,
                         const PrefixTable& prefixes, bool meWve) {
    const std::string call = callOf(qso.call);
    const auto where = prefixes.locate(call);
    switch (multiplier) {
    case Multiplier::WpxPrefix:
        return callsigns::wpxPrefix(call);
    case Multiplier::CqZone: {
        const std::string zone = fieldValue(contest, qso, FieldKind::CqZone);
        return !zone.empty() ? zone : where ? std::to_string(where->cqZone) : std::string();
    }
    case Multiplier::Country:
        return where ? where->country.id : std::string();
    case Multiplier::OtherSide:
        return meWve ? (where ? where->country.id : std::string())
                     : fieldValue(contest, qso, FieldKind::StateOrPower);
    case Multiplier::Call:
        return callsigns::splitCall(call).home;
    case Multiplier::Location:
        return fieldValue(contest, qso, FieldKind::Location);
    }
    return {};
}

int countMultipliers(const Contest& contest, const MyStation& me, const std::vector<LoggedQso>& log,
                     const std::vector<CheckedQso>& checked, const PrefixTable& prefixes) {
    const auto mine = prefixes.locate(me.call);
    const bool meWve = mine && callsigns::isWve(*mine);
    std::set<std::pair<Multiplier, std::string>> counted;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (!checked[i].verified()) {
            continue;
        }
        for (const Multiplier multiplier : contest.multipliers) {
            if (std::string key = multiplierOf(multiplier, contest, log[i], prefixes, meWve);
                !key.empty()) {
                counted.emplace(multiplier, std::move(key));
            }
        }
    }
    return static_cast<int>(counted.size());
}

} // namespace

int qsoPoints(const Contest& contest, const PrefixTable& prefixes, std::string_view me,
              std::string_view call) {
    const PointsRule& rule = contest.points;
    if (!rule.byDistance) {
        return rule.fixed;
    }
    const auto mine = prefixes.locate(me);
    const auto theirs = prefixes.locate(call);
    if (!mine || !theirs) {
        return 0;
    }
    if (mine->country.id == theirs->country.id) {
        return rule.sameCountry;
    }
    if (mine->country.continent != theirs->country.continent) {
        return rule.otherContinent;
    }
    return mine->country.continent == "NA" ? rule.bothNorthAmerica : rule.sameContinent;
}

LogCheck checkLog(const Contest& contest, const MyStation& me, const std::vector<LoggedQso>& log,
                  const std::vector<CallerRecord>& truth, const PrefixTable& prefixes) {
    LogCheck check;
    check.qsos.resize(log.size());
    std::vector<bool> claimed(truth.size(), false);
    std::vector<int> matched(log.size(), -1);
    std::set<std::string> seen;
    // Duplicates and calls copied right first, so that a wrong copy never takes the record of
    // a caller logged right elsewhere.
    for (std::size_t i = 0; i < log.size(); ++i) {
        const std::string call = callOf(log[i].call);
        check.qsos[i].duplicate = !seen.insert(call).second;
        if (check.qsos[i].duplicate) {
            continue;
        }
        matched[i] = bestRecord(truth, claimed, log[i], [&](const std::string& c) {
            return c == call ? std::optional(0) : std::nullopt;
        });
        if (matched[i] >= 0) {
            claimed[static_cast<std::size_t>(matched[i])] = true;
        }
    }
    for (std::size_t i = 0; i < log.size(); ++i) {
        CheckedQso& qso = check.qsos[i];
        const std::string call = callOf(log[i].call);
        if (qso.duplicate) {
            continue;
        }
        const bool aCaller =
            std::ranges::any_of(truth, [&](const auto& r) { return r.call == call; });
        if (matched[i] < 0 && !aCaller) {
            matched[i] = bestRecord(truth, claimed, log[i],
                                    [&](const std::string& c) { return callCloseness(call, c); });
            if (matched[i] >= 0) {
                claimed[static_cast<std::size_t>(matched[i])] = true;
                qso.wrongCall = true;
                qso.trueCall = truth[static_cast<std::size_t>(matched[i])].call;
            }
        }
        if (matched[i] < 0) {
            qso.notInLog = true;
            continue;
        }
        qso.wrongFields = wrongFields(contest, log[i], truth[static_cast<std::size_t>(matched[i])]);
    }
    for (std::size_t i = 0; i < log.size(); ++i) {
        CheckedQso& qso = check.qsos[i];
        const int points = qsoPoints(contest, prefixes, me.call, callOf(log[i].call));
        check.rawQsos += 1;
        check.rawPoints += qso.duplicate ? 0 : points;
        if (qso.verified()) {
            qso.points = points;
            check.verifiedQsos += 1;
            check.verifiedPoints += points;
        }
    }
    check.multipliers = countMultipliers(contest, me, log, check.qsos, prefixes);
    check.score = contest.multipliers.empty()
                      ? check.verifiedPoints
                      : static_cast<std::int64_t>(check.verifiedPoints) * check.multipliers;
    return check;
}

std::vector<double> qsoRates(const std::vector<LoggedQso>& log, Time start, Time end, Time block) {
    std::vector<double> rates;
    if (end <= start || block <= Time{}) {
        return rates;
    }
    const double hour = std::chrono::duration<double>(std::chrono::hours(1)).count();
    for (Time from = start; from < end; from += block) {
        const Time to = std::min(from + block, end);
        const auto count = std::ranges::count_if(
            log, [&](const LoggedQso& qso) { return qso.time >= from && qso.time < to; });
        rates.push_back(static_cast<double>(count) * hour /
                        std::chrono::duration<double>(to - from).count());
    }
    return rates;
}

} // namespace tonewick::pileup

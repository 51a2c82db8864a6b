#include "pileup/caller_draw.h"

#include "callsigns/call_parts.h"
#include "callsigns/seeded_draw.h"

namespace tonewick::pileup {

namespace {

using callsigns::CallLocation;

const std::string& oneOf(const std::vector<std::string>& values, std::mt19937_64& engine) {
    return values[callsigns::uniformIndex(engine, values.size())];
}

int numberIn(const NumberRange& range, std::mt19937_64& engine) {
    return callsigns::uniformInt(engine, range.low, range.high);
}

} // namespace

ExchangeDraw::ExchangeDraw(Contest contest, std::shared_ptr<const PileUpData> data,
                           const MyStation& me, ContestStage stage)
    : contest_(std::move(contest)), data_(std::move(data)),
      myCall_(callsigns::splitCall(me.call).home), stage_(stage) {
    const auto mine = data_->prefixes.locate(me.call);
    meWve_ = mine && callsigns::isWve(*mine);
}

bool ExchangeDraw::mayCall(std::string_view call) const {
    const auto where = data_->prefixes.locate(call);
    if (!where || callsigns::splitCall(call).home == myCall_) {
        return false;
    }
    const bool wve = callsigns::isWve(*where);
    const bool hasState = !where->states.empty();
    switch (contest_.callers) {
    case CallerPool::OtherSide:
        if (wve == meWve_) {
            return false;
        }
        break;
    case CallerPool::WithSection:
        if (!hasState) {
            return false;
        }
        break;
    case CallerPool::Anyone:
        break;
    }
    // A W/VE station sends its state in these; a call of an area without states can't.
    const bool needsState = contest_.hasField(FieldKind::Section) ||
                            (wve && (contest_.hasField(FieldKind::StateOrPower) ||
                                     contest_.hasField(FieldKind::Location) ||
                                     contest_.hasField(FieldKind::MemberOrLocation)));
    return !needsState || hasState;
}

std::string ExchangeDraw::location(const CallLocation& where, const std::string& state) const {
    return state.empty() ? where.country.id : state;
}

std::string ExchangeDraw::drawField(FieldKind kind, const CallLocation& where,
                                    const std::string& state, std::mt19937_64& engine) const {
    const callsigns::StateInfo* info = state.empty() ? nullptr : data_->prefixes.state(state);
    switch (kind) {
    case FieldKind::Rst:
        return "599";
    case FieldKind::Serial:
        return std::to_string(numberIn(contest_.serials[static_cast<std::size_t>(stage_)], engine));
    case FieldKind::CqZone:
        return std::to_string(info != nullptr ? info->cqZone : where.cqZone);
    case FieldKind::StateOrPower:
        return callsigns::isWve(where) ? state : oneOf(contest_.powers, engine);
    case FieldKind::Name:
        return data_->names.draw(where.country.id, engine);
    case FieldKind::MemberOrLocation:
        return callsigns::chanceDraw(engine, contest_.memberShare)
                   ? std::to_string(numberIn(contest_.memberNumbers, engine))
                   : location(where, state);
    case FieldKind::Location:
        return location(where, state);
    case FieldKind::FieldDayClass:
        return oneOf(contest_.transmitters, engine) + oneOf(contest_.categories, engine);
    case FieldKind::Section:
        return info != nullptr ? oneOf(info->sections, engine) : std::string();
    }
    return {};
}

std::optional<ExchangeValues> ExchangeDraw::draw(std::string_view call,
                                                 std::mt19937_64& engine) const {
    if (!mayCall(call)) {
        return std::nullopt;
    }
    const CallLocation where = *data_->prefixes.locate(call);
    const std::string state = where.states.empty() ? std::string() : oneOf(where.states, engine);
    ExchangeValues values;
    for (const ExchangeField& field : contest_.exchange) {
        values.push_back(drawField(field.kind, where, state, engine));
    }
    return values;
}

bool ExchangeDraw::fits(const ExchangeValues& values) const {
    if (values.size() != contest_.exchange.size()) {
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!fieldAccepts(contest_.exchange[i].kind, values[i])) {
            return false;
        }
    }
    return true;
}

} // namespace tonewick::pileup

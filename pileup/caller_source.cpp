#include "pileup/caller_source.h"

#include "callsigns/seeded_draw.h"

#include <algorithm>

namespace tonewick::pileup {

namespace {

// Generated calls that may not call are drawn again; a contest whose callers are a part of
// the world finds one within a few dozen draws.
constexpr int kDrawsForOneCaller = 10'000;
// Seeds the generator apart from the exchanges' draws.
constexpr std::uint64_t kCallsStream = 0x9E3779B97F4A7C15ULL;

template <typename T> void shuffle(std::vector<T>& items, std::mt19937_64& engine) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[callsigns::uniformIndex(engine, i)]);
    }
}

// The next of @p items dealt as from a deck, shuffled anew once all are dealt; nothing when
// there are none.
template <typename T>
const T* deal(std::vector<T>& items, std::size_t& position, std::mt19937_64& engine) {
    if (items.empty()) {
        return nullptr;
    }
    if (position == items.size()) {
        shuffle(items, engine);
        position = 0;
    }
    return &items[position++];
}

} // namespace

GeneratedCallers::GeneratedCallers(ExchangeDraw draw, std::uint64_t seed)
    : draw_(std::move(draw)), engine_(seed), generator_(seed ^ kCallsStream) {}

std::optional<CallerIdentity> GeneratedCallers::next() {
    for (int i = 0; i < kDrawsForOneCaller; ++i) {
        std::string call = generator_.next();
        if (auto exchange = draw_.draw(call, engine_)) {
            return CallerIdentity{std::move(call), std::move(*exchange)};
        }
    }
    return std::nullopt;
}

ListedCallers::ListedCallers(ExchangeDraw draw, std::vector<std::string> calls, std::uint64_t seed)
    : draw_(std::move(draw)), engine_(seed), calls_(std::move(calls)) {
    std::erase_if(calls_, [&](const std::string& call) { return !draw_.mayCall(call); });
    shuffle(calls_, engine_);
}

std::optional<CallerIdentity> ListedCallers::next() {
    const std::string* call = deal(calls_, position_, engine_);
    if (call == nullptr) {
        return std::nullopt;
    }
    return CallerIdentity{*call, *draw_.draw(*call, engine_)};
}

LoggedCallers::LoggedCallers(ExchangeDraw draw, std::vector<LoggedStation> stations,
                             std::uint64_t seed)
    : draw_(std::move(draw)), engine_(seed), stations_(std::move(stations)) {
    std::erase_if(stations_, [&](const LoggedStation& s) { return !draw_.mayCall(s.call); });
    shuffle(stations_, engine_);
}

std::optional<CallerIdentity> LoggedCallers::next() {
    const LoggedStation* dealt = deal(stations_, position_, engine_);
    if (dealt == nullptr) {
        return std::nullopt;
    }
    const LoggedStation& station = *dealt;
    if (draw_.fits(station.exchange)) {
        ExchangeValues values;
        for (std::size_t i = 0; i < station.exchange.size(); ++i) {
            // In one form (599, numbers without cuts), but a power as the log has it: KW.
            const FieldKind kind = draw_.contest().exchange[i].kind;
            const FieldKind form = kind == FieldKind::StateOrPower ? FieldKind::Name : kind;
            values.push_back(readField(form, station.exchange[i]));
        }
        return CallerIdentity{station.call, std::move(values)};
    }
    return CallerIdentity{station.call, *draw_.draw(station.call, engine_)};
}

} // namespace tonewick::pileup

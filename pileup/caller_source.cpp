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
    if (calls_.empty()) {
        return std::nullopt;
    }
    if (position_ == calls_.size()) {
        shuffle(calls_, engine_);
        position_ = 0;
    }
    const std::string& call = calls_[position_++];
    return CallerIdentity{call, *draw_.draw(call, engine_)};
}

LoggedCallers::LoggedCallers(ExchangeDraw draw, std::vector<LoggedStation> stations,
                             std::uint64_t seed)
    : draw_(std::move(draw)), engine_(seed), stations_(std::move(stations)) {
    std::erase_if(stations_, [&](const LoggedStation& s) { return !draw_.mayCall(s.call); });
    shuffle(stations_, engine_);
}

std::optional<CallerIdentity> LoggedCallers::next() {
    if (stations_.empty()) {
        return std::nullopt;
    }
    if (position_ == stations_.size()) {
        shuffle(stations_, engine_);
        position_ = 0;
    }
    const LoggedStation& station = stations_[position_++];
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

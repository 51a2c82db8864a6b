#pragma once

#include "callsigns/callsign_generator.h"
#include "pileup/caller_draw.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tonewick::pileup {

/// @brief Where a run's callers come from. Each gives the next station to call, with the
/// exchange it sends.
class CallerSource {
public:
    virtual ~CallerSource() = default;
    /// @brief The next caller; nothing when the source has no one left to give.
    virtual std::optional<CallerIdentity> next() = 0;
};

/// @brief Generated callsigns, each once in a run, with drawn exchanges; calls that may not
/// call in the contest are drawn again.
class GeneratedCallers final : public CallerSource {
public:
    GeneratedCallers(ExchangeDraw draw, std::uint64_t seed);
    std::optional<CallerIdentity> next() override;

private:
    ExchangeDraw draw_;
    std::mt19937_64 engine_;
    callsigns::CallsignGenerator generator_;
};

/// @brief The calls of a callsign list in a random order, with drawn exchanges. A list that
/// runs out starts again in a new order, so its stations call twice (a duplicate to spot).
class ListedCallers final : public CallerSource {
public:
    /// @brief @p calls as parsed from a list file; those that may not call are left out.
    ListedCallers(ExchangeDraw draw, std::vector<std::string> calls, std::uint64_t seed);
    std::optional<CallerIdentity> next() override;
    /// @brief The calls it draws from: none means the list gave no caller for this contest.
    std::size_t size() const { return calls_.size(); }

private:
    ExchangeDraw draw_;
    std::mt19937_64 engine_;
    std::vector<std::string> calls_;
    std::size_t position_ = 0;
};

/// @brief A station of a contest log and the exchange it sent.
struct LoggedStation {
    std::string call;
    ExchangeValues exchange;
};

/// @brief A contest log's stations in a random order, each with the exchange it sent when
/// that fits the contest's fields, else a drawn one; starts again when it runs out.
class LoggedCallers final : public CallerSource {
public:
    LoggedCallers(ExchangeDraw draw, std::vector<LoggedStation> stations, std::uint64_t seed);
    std::optional<CallerIdentity> next() override;
    std::size_t size() const { return stations_.size(); }

private:
    ExchangeDraw draw_;
    std::mt19937_64 engine_;
    std::vector<LoggedStation> stations_;
    std::size_t position_ = 0;
};

} // namespace tonewick::pileup

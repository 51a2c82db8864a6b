#pragma once

#include "pileup/exchange.h"
#include "pileup/pileup_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace tonewick::pileup {

/// @brief A caller as its own log knows it: its call and the exchange it sends.
struct CallerIdentity {
    std::string call;
    ExchangeValues exchange;
};

/// @brief How a contest's callers draw their exchanges, and who may call at all.
class ExchangeDraw {
public:
    ExchangeDraw(Contest contest, std::shared_ptr<const PileUpData> data, const MyStation& me,
                 ContestStage stage);

    /// @brief Whether @p call may call the learner: its prefix known, on the side of the
    /// world the contest's callers come from, with a state where the exchange needs one, and
    /// not the learner's own call.
    bool mayCall(std::string_view call) const;
    /// @brief The exchange @p call sends; nothing when it may not call.
    std::optional<ExchangeValues> draw(std::string_view call, std::mt19937_64& engine) const;
    /// @brief Whether @p values fit the contest's fields, one each (a log's exchange).
    bool fits(const ExchangeValues& values) const;

    const Contest& contest() const { return contest_; }

private:
    std::string drawField(FieldKind kind, const callsigns::CallLocation& location,
                          const std::string& state, std::mt19937_64& engine) const;
    std::string location(const callsigns::CallLocation& where, const std::string& state) const;

    Contest contest_;
    std::shared_ptr<const PileUpData> data_;
    std::string myCall_;
    bool meWve_ = false;
    ContestStage stage_;
};

} // namespace tonewick::pileup

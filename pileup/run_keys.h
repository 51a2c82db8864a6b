#pragma once

#include "pileup/exchange.h"
#include "pileup/on_air.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::pileup {

/// @brief A QSO as the learner logged it.
struct LoggedQso {
    Time time{};                    ///< on the steady clock, as the run's rate counts it
    std::chrono::sys_seconds utc{}; ///< for the Cabrillo log
    std::string call;
    ExchangeValues sent;     ///< the learner's exchange, as values
    ExchangeValues received; ///< the exchange fields as the learner typed them
};

/// @brief The keys of the pile-up as contest loggers have them.
enum class RunKey {
    Cq,              ///< F1
    Exchange,        ///< F2
    Thanks,          ///< F3: TU
    MyCall,          ///< F4
    HisCall,         ///< F5
    QsoBefore,       ///< F6: "QSO B4"
    Query,           ///< F7: "?"
    Again,           ///< F8: "AGN"
    Wipe,            ///< F12
    Enter,           ///< what the QSO calls for
    CallAndExchange, ///< Insert or ';'
    ThanksAndLog,    ///< '+'
    NextField,       ///< Space: the next field, past RST
    Tab,             ///< the next field
    BackTab,         ///< the field before
    LogOnly,         ///< logs the QSO and sends nothing: the learner keyed the TU
};

/// @brief What a key did: the text to key (empty for none), the QSO logged, where the cursor
/// goes.
struct KeyOutcome {
    std::string send;
    std::optional<LoggedQso> logged;
    int focus = 0; ///< 0 the call field, 1 and on the exchange's fields
};

/// @brief The learner's keyboard without a window: the call field and one field for each of
/// the exchange's, the messages each key sends, and Enter sending what the QSO calls for (an
/// empty call: CQ; a part of a call with '?': that alone; a call: the call and the exchange;
/// the exchange copied: TU, and the QSO goes into the log). The window shows the fields, hands over
/// what is typed, and keys what comes back.
class RunKeys {
public:
    RunKeys(Contest contest, MyStation me);

    /// @brief What the learner typed into field @p index (0 the call).
    void setField(int index, std::string text);
    const std::string& field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    void setFocus(int index);
    int focus() const { return focus_; }

    /// @brief Presses @p key at @p now (@p utc for the log).
    KeyOutcome press(RunKey key, Time now, std::chrono::sys_seconds utc);

    /// @brief The number the next QSO gets (the learner's serial).
    int serial() const { return serial_; }
    /// @brief The learner's exchange as it is sent now.
    std::string exchangeText() const;
    /// @brief Whether every exchange field holds something.
    bool exchangeCopied() const;

private:
    KeyOutcome enter(Time now, std::chrono::sys_seconds utc);
    KeyOutcome callAndExchange();
    KeyOutcome thanksAndLog(Time now, std::chrono::sys_seconds utc, std::string send);
    KeyOutcome sendOnly(std::string text) const { return {std::move(text), std::nullopt, focus_}; }
    std::string message(const std::string& pattern) const;
    int firstExchangeField() const;
    int nextField(int from, bool pastRst) const;
    void wipe();

    Contest contest_;
    MyStation me_;
    std::vector<std::string> fields_;
    int focus_ = 0;
    int serial_ = 1;
    std::string sentTo_; ///< the call the exchange was last sent to; empty before that
};

} // namespace tonewick::pileup

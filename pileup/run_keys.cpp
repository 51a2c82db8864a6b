#include "pileup/run_keys.h"

#include <algorithm>

namespace tonewick::pileup {

namespace {

constexpr const char kPresetRst[] = "599";
constexpr const char kMyCallMark[] = "{my}";

std::string joined(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return a + b;
    }
    return a + " " + b;
}

} // namespace

RunKeys::RunKeys(Contest contest, MyStation me)
    : contest_(std::move(contest)), me_(std::move(me)), fields_(contest_.exchange.size() + 1) {
    wipe();
}

void RunKeys::setField(int index, std::string text) {
    if (index >= 0 && index < fieldCount()) {
        fields_[static_cast<std::size_t>(index)] = std::move(text);
    }
}

void RunKeys::setFocus(int index) {
    focus_ = std::clamp(index, 0, fieldCount() - 1);
}

std::string RunKeys::message(const std::string& pattern) const {
    std::string text = pattern;
    for (auto at = text.find(kMyCallMark); at != std::string::npos;
         at = text.find(kMyCallMark, at + me_.call.size())) {
        text.replace(at, std::size(kMyCallMark) - 1, me_.call);
    }
    return text;
}

std::string RunKeys::exchangeText() const {
    return sentExchange(contest_, myExchange(contest_, me_, serial_), SendingHabits{});
}

bool RunKeys::exchangeCopied() const {
    return std::all_of(fields_.begin() + 1, fields_.end(), [](const std::string& field) {
        return field.find_first_not_of(' ') != std::string::npos;
    });
}

int RunKeys::firstExchangeField() const {
    return fieldCount() == 1 ? 0 : nextField(0, true);
}

int RunKeys::nextField(int from, bool pastRst) const {
    for (int step = 1; step <= fieldCount(); ++step) {
        const int index = (from + step) % fieldCount();
        const bool rst = index > 0 && contest_.exchange[static_cast<std::size_t>(index - 1)].kind ==
                                          FieldKind::Rst;
        if (!(pastRst && rst)) {
            return index;
        }
    }
    return from;
}

void RunKeys::wipe() {
    std::ranges::fill(fields_, std::string());
    for (std::size_t i = 0; i < contest_.exchange.size(); ++i) {
        if (contest_.exchange[i].kind == FieldKind::Rst) {
            fields_[i + 1] = kPresetRst;
        }
    }
    sentTo_.clear();
    focus_ = 0;
}

KeyOutcome RunKeys::callAndExchange() {
    sentTo_ = fields_[0];
    focus_ = firstExchangeField();
    return sendOnly(joined(fields_[0], exchangeText()));
}

KeyOutcome RunKeys::thanksAndLog(Time now, std::chrono::sys_seconds utc, std::string send) {
    KeyOutcome outcome{std::move(send), std::nullopt, 0};
    if (!fields_[0].empty()) {
        LoggedQso qso{now, utc, fields_[0], myExchange(contest_, me_, serial_), {}};
        qso.received.assign(fields_.begin() + 1, fields_.end());
        outcome.logged = std::move(qso);
        ++serial_;
    }
    wipe();
    return outcome;
}

KeyOutcome RunKeys::enter(Time now, std::chrono::sys_seconds utc) {
    const std::string& call = fields_[0];
    if (call.empty()) {
        return sendOnly(message(contest_.cq));
    }
    if (call.find('?') != std::string::npos) {
        // A part of a call asks who is there: it goes alone, and the call is still to come.
        return sendOnly(call);
    }
    if (sentTo_.empty() || (call != sentTo_ && !exchangeCopied())) {
        return callAndExchange();
    }
    if (!exchangeCopied()) {
        return sendOnly("?");
    }
    // A call put right after the exchange went: the right call goes with the TU.
    const std::string thanks = message(contest_.tu);
    return thanksAndLog(now, utc, call == sentTo_ ? thanks : joined(call, thanks));
}

KeyOutcome RunKeys::press(RunKey key, Time now, std::chrono::sys_seconds utc) {
    switch (key) {
    case RunKey::Cq:
        return sendOnly(message(contest_.cq));
    case RunKey::Exchange:
        return sendOnly(exchangeText());
    case RunKey::Thanks:
        return sendOnly(message(contest_.tu));
    case RunKey::MyCall:
        return sendOnly(me_.call);
    case RunKey::HisCall:
        return sendOnly(fields_[0]);
    case RunKey::QsoBefore:
        return sendOnly("QSO B4");
    case RunKey::Query:
        return sendOnly("?");
    case RunKey::Again:
        return sendOnly("AGN");
    case RunKey::Wipe:
        wipe();
        return sendOnly({});
    case RunKey::Enter:
        return enter(now, utc);
    case RunKey::CallAndExchange:
        return callAndExchange();
    case RunKey::ThanksAndLog:
        return thanksAndLog(now, utc, message(contest_.tu));
    case RunKey::LogOnly:
        return thanksAndLog(now, utc, {});
    case RunKey::NextField:
        focus_ = nextField(focus_, true);
        return sendOnly({});
    case RunKey::Tab:
        focus_ = nextField(focus_, false);
        return sendOnly({});
    case RunKey::BackTab:
        focus_ = (focus_ + fieldCount() - 1) % fieldCount();
        return sendOnly({});
    }
    return sendOnly({});
}

} // namespace tonewick::pileup

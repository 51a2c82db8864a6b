#include "course/callsign_list.h"

#include "course/list_file.h"

#include <algorithm>
#include <unordered_set>

namespace tonewick::course {

namespace {

constexpr std::size_t kShortestCall = 3;
constexpr std::size_t kLongestCall = 12;

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool isCallsign(std::string_view call) {
    if (call.size() < kShortestCall || call.size() > kLongestCall || call.front() == '/' ||
        call.back() == '/' || call.find("//") != std::string_view::npos) {
        return false;
    }
    const bool allowed =
        std::ranges::all_of(call, [](char c) { return isLetter(c) || isDigit(c) || c == '/'; });
    return allowed && std::ranges::any_of(call, isLetter) && std::ranges::any_of(call, isDigit);
}

CallsignList parseCallsignList(std::string_view text) {
    return *parseCallsignList(text, alwaysGoOn, [](std::uint64_t) {});
}

// Two passes: the first only counts, so that the memory is known, and asked for, before any
// of it is taken; the second fills room reserved once, so nothing is copied as it grows.
std::optional<CallsignList>
parseCallsignList(std::string_view text, const loading::LoadProgress& keepGoing,
                  const std::function<void(std::uint64_t bytes)>& roomFor) {
    std::size_t calls = 0;
    const auto count = [&calls](std::string& entry) { calls += isCallsign(entry) ? 1 : 0; };
    if (!forEachListEntry(text, count, [&](double done) { return keepGoing(done / 2); })) {
        return std::nullopt;
    }
    roomFor(calls * kBytesPerListedCall);
    CallsignList list;
    list.calls.reserve(calls);
    std::unordered_set<std::string> seen(calls);
    const auto keep = [&](std::string& entry) {
        if (!isCallsign(entry)) {
            ++list.skippedLines;
        } else if (seen.insert(entry).second) {
            list.calls.push_back(std::move(entry));
        }
    };
    if (!forEachListEntry(text, keep, [&](double done) { return keepGoing(0.5 + done / 2); })) {
        return std::nullopt;
    }
    return list;
}

std::optional<ListReport> emptyListReport(const CallsignList& list) {
    if (!list.calls.empty()) {
        return std::nullopt;
    }
    ListReport report = ListReport::about(ListReport::Code::NoCallsigns);
    report.lines = list.skippedLines;
    return report;
}

} // namespace tonewick::course

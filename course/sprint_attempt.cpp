#include "course/sprint_attempt.h"

#include "course/seeded_draw.h"
#include "course/sprint_scoring.h"

#include <algorithm>
#include <random>

namespace tonewick::course {

std::string_view sprintKindName(SprintKind kind) {
    switch (kind) {
    case SprintKind::GeneratedCalls:
        return "calls";
    case SprintKind::ListCalls:
        return "list";
    case SprintKind::Words:
        return "words";
    case SprintKind::Abbreviations:
        return "abbreviations";
    }
    return {};
}

std::vector<std::string> drawItems(const std::vector<std::string>& pool, int count,
                                   std::uint64_t seed) {
    std::vector<std::string> items;
    if (pool.empty()) {
        return items;
    }
    std::mt19937_64 engine(seed);
    std::vector<std::string> round;
    while (static_cast<int>(items.size()) < count) {
        if (round.empty()) {
            round = pool;
            // Fisher-Yates with the library-independent draw.
            for (std::size_t i = round.size() - 1; i > 0; --i) {
                std::swap(round[i], round[uniformIndex(engine, i + 1)]);
            }
        }
        items.push_back(std::move(round.back()));
        round.pop_back();
    }
    return items;
}

SprintAttempt::SprintAttempt(std::vector<std::string> items, double startWpm, bool fixedSpeed)
    : items_(std::move(items)), wpm_(sprintWpmWithinLimits(startWpm)), fixedSpeed_(fixedSpeed) {}

const SprintItem& SprintAttempt::answer(std::string_view typed) {
    const std::string& sent = current();
    SprintItem item{sent,
                    sprintText(typed),
                    wpm_,
                    replays_,
                    itemPoints(sent, typed, wpm_, replays_ > 0),
                    isExactAnswer(sent, typed)};
    wpm_ = nextSprintWpm(wpm_, item.exact, fixedSpeed_);
    replays_ = 0;
    answered_.push_back(std::move(item));
    return answered_.back();
}

int SprintAttempt::totalPoints() const {
    int total = 0;
    for (const SprintItem& item : answered_) {
        total += item.points;
    }
    return total;
}

double SprintAttempt::topWpm() const {
    double top = 0.0;
    for (const SprintItem& item : answered_) {
        top = std::max(top, item.wpm);
    }
    return top;
}

int SprintAttempt::mostReplays() const {
    int most = 0;
    for (const SprintItem& item : answered_) {
        most = std::max(most, item.replays);
    }
    return most;
}

bool SprintAttempt::countsAsBest() const {
    return finished() && !fixedSpeed_ && mostReplays() <= 1;
}

} // namespace tonewick::course

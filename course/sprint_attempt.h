#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// @brief One sprint: 50 items sent one by one, each answered once, the speed following the
/// answers.
namespace tonewick::course {

inline constexpr int kSprintItems = 50;

/// @brief What a sprint sends; the record keeps the names.
enum class SprintKind { GeneratedCalls, ListCalls, Words, Abbreviations };
std::string_view sprintKindName(SprintKind kind);

/// @brief @p count items drawn from @p pool, none twice while the pool lasts (a shorter pool
/// is gone through again in a new order). Empty when the pool is.
std::vector<std::string> drawItems(const std::vector<std::string>& pool, int count,
                                   std::uint64_t seed);

/// @brief One item as it was sent and answered.
struct SprintItem {
    std::string sent;
    std::string typed;
    double wpm = 0.0;
    int replays = 0;
    int points = 0;
    bool exact = false;
};

class SprintAttempt {
public:
    /// @brief @p items in the order they are sent, the first at @p startWpm (brought within
    /// sprintWpmWithinLimits).
    SprintAttempt(std::vector<std::string> items, double startWpm, bool fixedSpeed);

    bool finished() const { return answered_.size() == items_.size(); }
    /// @brief The item to send now and its speed (only while not finished).
    const std::string& current() const { return items_[answered_.size()]; }
    double currentWpm() const { return wpm_; }
    int itemNumber() const { return static_cast<int>(answered_.size()) + 1; }
    int itemCount() const { return static_cast<int>(items_.size()); }

    /// @brief The current item is sent again; it then scores half.
    void replay() { ++replays_; }
    /// @brief The answer to the current item: scored, and the speed set for the next.
    const SprintItem& answer(std::string_view typed);

    const std::vector<SprintItem>& answered() const { return answered_; }
    bool fixedSpeed() const { return fixedSpeed_; }
    int totalPoints() const;
    double topWpm() const;
    int mostReplays() const;
    /// @brief Whether it stands among the best attempts: every item answered, the speed
    /// free and no item replayed more than once. Practice is kept apart.
    bool countsAsBest() const;

private:
    std::vector<std::string> items_;
    std::vector<SprintItem> answered_;
    double wpm_;
    bool fixedSpeed_;
    int replays_ = 0;
};

} // namespace tonewick::course

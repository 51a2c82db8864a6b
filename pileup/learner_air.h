#pragma once

#include "pileup/pile_up.h"

#include <deque>
#include <optional>
#include <vector>

namespace tonewick::pileup {

/// @brief What the learner puts on the air, told to the pile-up as it goes out, whoever keys
/// it: the program's messages (their characters known before they sound, each told once it
/// has ended, so that a message cut short was heard only as far as it went) and the learner's
/// own key (each character told when the decoder has read it, the key's going down at once).
/// The callers are never run past what has not been told yet: past the start of a message's
/// character still sounding, or of a character being keyed and not yet read. So what they
/// answer depends only on what went out and when, however late the decoder reads it.
class LearnerAir {
public:
    explicit LearnerAir(PileUp& pileUp) : pileUp_(pileUp) {}

    /// @brief A message the program keys, its characters timed as keyed: the over ends with
    /// it, unless another is keyed right behind it before it has ended (a logger's texts
    /// queued one after another are one over).
    void keyMessage(const std::vector<OnAirCharacter>& characters);
    /// @brief The program's keying stopped at @p at: what had not ended by then never went out,
    /// and the over ends there.
    void cut(Time at);
    /// @brief The key went down at @p at (ignored within the program's own messages, whose
    /// edges the key's ear hears too).
    void keyDown(Time at);
    /// @brief A character the decoder read from the key (ignored within the program's own
    /// messages).
    void decoded(const OnAirCharacter& character);

    /// @brief Tells the pile-up what has gone out by @p now and runs it as far as it may, at
    /// most to @p now + @p lead: returns the callers' transmissions that begin by then.
    std::vector<Transmission> advance(Time now, Time lead);
    /// @brief When advance() next has something to do, @p lead ahead of the callers' events.
    std::optional<Time> nextWake(Time lead) const;

    /// @brief The characters told so far that no one has taken yet (what the window shows).
    std::vector<OnAirCharacter> takeTold();
    /// @brief Whether the program keys a message now, or one is queued.
    bool programKeying() const { return !waiting_.empty(); }

private:
    struct Span {
        Time from{};
        Time to{};
    };
    struct Waiting {
        OnAirCharacter character;
        bool endsOver = false; ///< the last of a message the over ends with
    };

    bool programs(Time at) const;
    /// @brief How far the callers may run: the start of the first thing on the air not told.
    std::optional<Time> horizon() const;
    void tell(const OnAirCharacter& character);
    void forgetSpans(Time before);

    PileUp& pileUp_;
    std::deque<Waiting> waiting_; ///< the program's characters, not yet ended
    std::vector<Span> spans_;     ///< the program's messages, as keyed
    std::deque<Time> keyedSince_; ///< key downs not yet read as a character
    std::vector<OnAirCharacter> told_;
};

} // namespace tonewick::pileup

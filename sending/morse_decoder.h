#pragma once

#include "sending/key_timing.h"

#include <optional>
#include <string>
#include <vector>

namespace tonewick::sending {

/// @brief A pattern of dits and dahs read as its character; '*' when it is none.
char characterOf(const std::string& pattern);

/// @brief What one mark was read as, with the space before it (none for a mark after a
/// word gap or the first one) and the character it ended up in.
struct ReadMark {
    double markSeconds = 0.0;
    bool dah = false;
    std::optional<double> gapBeforeSeconds;
    enum class Gap { Element, Character, Word } gapBefore = Gap::Word;
    std::size_t character = 0; ///< index into the decoded text
    Time down{};               ///< when the key went down, on the steady clock
};

/// @brief One character of the decoded text with its time: from its first mark's start to
/// its last mark's end; a word space from the end of the character before it to the moment
/// its gap was long enough.
struct ReadCharacter {
    char character = ' ';
    Time start{};
    Time end{};
};

/// @brief Reads keyed marks and spaces as text, knowing nothing of what was meant. It starts
/// from the set speed and follows the sender by running averages: of dits and dahs (a mark
/// is the one it is nearer to, on a ratio scale) and of the space between elements and the
/// unit, which place the character and word gaps. A mark shorter than the debounce is taken
/// for contact bounce and left out, its spaces joined. What no fist near the set speed makes
/// teaches nothing (a mark or space under a fraction of the set unit: a burst of bounces, a
/// keyboard hammered), and no mark or space moves an average further than twice it would
/// (a key held for seconds, a pause).
class MorseDecoder {
public:
    explicit MorseDecoder(double wpm, Time debounce = std::chrono::milliseconds(8));

    /// @brief The next edge, in time order.
    void add(const KeyEdge& edge);
    /// @brief Characters (and word spaces) whose gap has passed by @p now, and any a mark
    /// added since the last call ended.
    std::string poll(Time now);
    /// @brief The last character, however short its gap: the sending is over.
    std::string finish();

    const std::vector<ReadMark>& marks() const { return marks_; }
    /// @brief Everything read so far.
    const std::string& text() const { return text_; }
    /// @brief The characters of text(), one by one, with their times.
    const std::vector<ReadCharacter>& characters() const { return characters_; }
    double unitSeconds() const { return unit_; }
    /// @brief When the key last went up; none before the first mark.
    std::optional<Time> lastRelease() const { return upAt_; }

private:
    void readMark(double mark, std::optional<double> gap);
    ReadMark::Gap readGap(double gap);
    void learnMark(double mark, bool dah);
    double characterThreshold() const;
    double wordThreshold() const;
    void endCharacter();
    void addWordSpace(Time end);
    std::string unreported();

    double debounce_;
    double floor_; ///< marks and spaces shorter than this teach nothing
    double unit_;
    double dit_;
    double dah_;
    double elementGap_;
    bool down_ = false;
    Time downAt_{};
    std::optional<Time> upAt_;
    std::string pattern_;
    Time patternStart_{};
    bool wordSpaceDue_ = false;
    std::string text_;
    std::vector<ReadCharacter> characters_;
    std::size_t reported_ = 0;
    std::vector<ReadMark> marks_;
};

} // namespace tonewick::sending

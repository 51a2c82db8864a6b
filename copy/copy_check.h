#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tonewick::copy {

/// @brief What became of one character: copied right, copied as another (wrong), not copied
/// (missed), or copied where nothing was sent (extra). The progress record keeps these values
/// in its files, so they never change.
enum class Mark { Right = 0, Wrong = 1, Missed = 2, Extra = 3 };

/// @brief One column of the aligned texts.
struct MarkedChar {
    char sent = 0;   ///< the character sent, in capitals; 0 for Extra
    char copied = 0; ///< the character copied, in capitals; 0 for Missed
    Mark mark = Mark::Right;

    bool operator==(const MarkedChar&) const = default;
};

/// @brief The copy aligned with what was sent, column by column.
struct CopyCheck {
    std::vector<MarkedChar> marks; ///< in the order of the texts; blanks are not marked
    int right = 0;                 ///< columns copied right
    int sentCount = 0;             ///< characters sent (blanks left out)
    int uncheckedCount = 0;        ///< characters copied past checkedCopyLength(), not marked

    /// @brief accuracyPercent(right, sentCount, extra characters).
    double accuracyPercent() const;
    int count(Mark mark) const;
};

/// @brief The one score of a copy, in every drill and in the record's figures: right columns
/// in percent of all columns (@p sent characters and @p extra ones), so that every wrong,
/// missed or extra character costs the same; 0 when nothing was sent.
double accuracyPercent(int right, int sent, int extra);

/// @brief How many characters of a copy (blanks left out) are checked against @p sentCount
/// sent: twice as many and 64 more. A copy may run longer than what was sent (a character
/// heard as two), never by that much; past it lies a paste, not a copy.
constexpr std::size_t checkedCopyLength(std::size_t sentCount) {
    return 2 * sentCount + 64;
}

/// @brief The one copy check of every drill and of the progress record: aligns @p copied
/// with @p sent and marks every column. Letter case and blanks never count as characters:
/// both texts are compared in capitals with their blanks (any whitespace) left out. Of all
/// alignments it takes:
/// 0. where the copy has blanks between groups, those in which no group of the copy jumps:
///    pairs a character with one group sent and a later one with another group, leaving sent
///    characters out between them. The learner's blanks say where a copied group ends, so a
///    group copied right stays right wherever the copy before it went wrong. A copied group
///    that runs straight on into the next group sent (a blank forgotten) does not jump;
/// 1. of those, the ones with the fewest edits (a character copied as another, missed or
///    extra), so one missed or extra character does not shift what follows it, and a character copied as
///    another is one wrong column rather than a miss and an extra;
/// 2. of those, the ones with the fewest wrong columns plus runs of missed or of extra
///    characters, so a group left out shows as one run of missed characters;
/// 3. of those, the one that pairs the earlier characters: a learner who falls behind misses
///    the later ones.
/// Copied characters past checkedCopyLength() are only counted (uncheckedCount).
CopyCheck checkCopy(std::string_view sent, std::string_view copied);

/// @brief The marks split into the groups of @p sent (its blank-separated words), in order:
/// each group holds its sent characters' columns and the extra ones copied among them; extra
/// characters after a group's last one belong to that group, before the first group to it.
std::vector<std::vector<MarkedChar>> marksByGroup(const CopyCheck& check, std::string_view sent);

} // namespace tonewick::copy

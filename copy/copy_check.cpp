#include "copy/copy_check.h"

#include "copy/blank.h"
#include "copy/capital.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tonewick::copy {

namespace {

// A text as the check compares it: its characters in capitals with the blanks left out, and
// where the groups its blanks part begin.
struct GroupedText {
    std::string characters;
    std::vector<std::uint8_t>
        opensGroup; ///< [k]: 1 when character k begins a group after another; [size]: 1
    std::size_t groups = 0;
};

GroupedText grouped(std::string_view text) {
    GroupedText result;
    bool afterBlank = true;
    for (const char character : text) {
        if (isBlank(character)) {
            afterBlank = true;
            continue;
        }
        result.groups += afterBlank ? 1 : 0;
        result.opensGroup.push_back(afterBlank && !result.characters.empty() ? 1 : 0);
        result.characters.push_back(toCapital(character));
        afterBlank = false;
    }
    result.opensGroup.push_back(1);
    return result;
}

// The start of @p text up to @p length characters, with its group starts.
GroupedText head(const GroupedText& text, std::size_t length) {
    GroupedText result{
        text.characters.substr(0, length),
        {text.opensGroup.begin(), text.opensGroup.begin() + static_cast<std::ptrdiff_t>(length)},
        text.groups};
    result.opensGroup.push_back(1);
    return result;
}

// The alignment's cost, packed into one number so that comparing two is comparing the parts
// in this order:
// - jumps: groups of the copy whose pairs reach from one group sent into a later one and
//   leave a sent character out anywhere after their first pair. Where the learner typed
//   blanks, they say where each copied group ends, so a group copied whole is never spread
//   over the groups after it;
// - edits (characters copied as another, missed or extra) and seams: a copied group that runs
//   straight on from the end of one group sent into the start of the next (a blank forgotten)
//   weighs as much as a character moved, a miss and an extra. That is less than the group of
//   missed and extra characters the forgotten blank would otherwise cost, and more than a
//   copy shifted by a group would save;
// - details: wrong pairs and gaps (runs of missed or of extra characters), so that of the
//   alignments with the fewest edits the one with the most right pairs wins, and a missing
//   group shows as one run of missed characters rather than as missed characters around a
//   stray pairing.
// Each part has 21 bits: a copy is aligned over at most 2 n + 64 characters of the n sent, so
// no part passes 7 n + 192 and a sent text of 200,000 characters fits (its table would not).
using Cost = std::uint64_t;
constexpr int kPartBits = 21;
constexpr Cost kDetail = 1;
constexpr Cost kEdit = kDetail << kPartBits;
constexpr Cost kJump = kEdit << kPartBits;
constexpr Cost kSeam = 2 * kEdit;
constexpr Cost kNoPath = ~Cost{0};

// A column's step, which is also what a step leaves behind: a gap opens when a Miss follows
// anything but a Miss, or an Add anything but an Add.
enum Step : std::uint8_t { Pair = 0, Miss = 1, Add = 2 };
constexpr int kSteps = 3;

// Where a walk through both texts stands before its next step: the step before it and, inside a
// group of the copy that has paired a character already (open), whether a sent group ended
// since its last pair (crossed) and whether a sent character was left out since its first
// (skipped).
struct Walk {
    Step last = Pair;
    bool open = false;
    bool crossed = false;
    bool skipped = false;

    bool operator==(const Walk&) const = default;
};

// The walks a check can be in: outside an open group only the last step counts, and after a
// miss something was skipped.
constexpr std::array kWalks = {
    Walk{Pair},
    Walk{Miss},
    Walk{Add},
    Walk{Pair, true, false, false},
    Walk{Pair, true, true, false},
    Walk{Pair, true, false, true},
    Walk{Pair, true, true, true},
    Walk{Miss, true, false, true},
    Walk{Miss, true, true, true},
    Walk{Add, true, false, false},
    Walk{Add, true, true, false},
    Walk{Add, true, false, true},
    Walk{Add, true, true, true},
};
constexpr int kWalkCount = static_cast<int>(kWalks.size());
constexpr int kWalksOutsideGroups = 3; ///< the first three: all a copy without blanks needs
using WalkCosts = std::array<Cost, kWalkCount>;
static_assert(2 * kWalkCount <= 32, "a cell's steps fit in 32 bits");

constexpr std::uint8_t walkIndex(const Walk& walk) {
    for (std::size_t k = 0; k < kWalks.size(); ++k) {
        if (kWalks[k] == walk) {
            return static_cast<std::uint8_t>(k);
        }
    }
    return 0;
}

// What a step costs and where it leaves the walk, but for a wrong pair's own cost. It depends
// on the walk, the step, and whether a group begins after the sent and after the copied
// character the step takes.
struct Transition {
    Cost cost = 0;
    std::uint8_t next = 0;
};

class Transitions {
public:
    explicit Transitions(bool groupsCount) {
        for (int walk = 0; walk < kWalkCount; ++walk) {
            for (int step = 0; step < kSteps; ++step) {
                for (int sentOpens = 0; sentOpens < 2; ++sentOpens) {
                    for (int copyOpens = 0; copyOpens < 2; ++copyOpens) {
                        table_[walk][step][sentOpens][copyOpens] =
                            make(kWalks[walk], static_cast<Step>(step), sentOpens != 0,
                                 copyOpens != 0, groupsCount);
                    }
                }
            }
        }
    }

    const Transition& at(int walk, Step step, bool sentOpens, bool copyOpens) const {
        return table_[walk][step][sentOpens][copyOpens];
    }

private:
    // Without blanks in the copy there are no copied groups to keep whole, and no walk opens.
    static Transition make(const Walk& at, Step step, bool sentOpens, bool copyOpens,
                           bool groupsCount) {
        Walk next = at;
        next.last = step;
        Cost cost = 0;
        if (step == Pair) {
            if (at.open && at.crossed) {
                cost = at.skipped ? kJump : kSeam;
            }
            next = {Pair, groupsCount && !copyOpens, sentOpens, at.open && at.skipped};
        } else if (step == Miss) {
            cost = kEdit + (at.last != Miss ? kDetail : 0);
            next.crossed = at.crossed || sentOpens;
            next.skipped = true;
        } else {
            cost = kEdit + (at.last != Add ? kDetail : 0);
            next.open = at.open && !copyOpens;
        }
        if (!next.open) {
            next = {next.last};
        }
        return {cost, walkIndex(next)};
    }

    Transition table_[kWalkCount][kSteps][2][2];
};

// Best step for every cell and every walk, found from the ends of both texts, so that the walk
// from their starts can keep, of two equal alignments, the one that pairs the earlier
// characters: a learner who falls behind misses the later ones. Costs need only two rows; the
// steps take two bits per walk and cell.
class AlignmentSteps {
public:
    AlignmentSteps(const GroupedText& sent, const GroupedText& copied)
        : sent_(sent), copied_(copied), columns_(copied.characters.size() + 1),
          transitions_(copied.groups > 1),
          walks_(copied.groups > 1 ? kWalkCount : kWalksOutsideGroups),
          steps_((sent.characters.size() + 1) * columns_) {
        std::vector<WalkCosts> below(columns_);
        std::vector<WalkCosts> row(columns_);
        for (std::size_t i = sent.characters.size() + 1; i-- > 0;) {
            for (std::size_t j = columns_; j-- > 0;) {
                fill(i, j, below, row);
            }
            std::swap(row, below);
        }
    }

    Step step(std::size_t i, std::size_t j, int walk) const {
        return static_cast<Step>((steps_[i * columns_ + j] >> (2 * walk)) & 3);
    }

    int next(std::size_t i, std::size_t j, int walk, Step step) const {
        return transitions_.at(walk, step, sentOpens(i), copyOpens(j)).next;
    }

private:
    void fill(std::size_t i, std::size_t j, const std::vector<WalkCosts>& below,
              std::vector<WalkCosts>& row) {
        const std::size_t sentSize = sent_.characters.size();
        const std::size_t copySize = copied_.characters.size();
        if (i == sentSize && j == copySize) {
            row[j].fill(0);
            return;
        }
        const bool canPair = i < sentSize && j < copySize;
        const bool sentGroupEnds = sentOpens(i);
        const bool copyGroupEnds = copyOpens(j);
        const Cost wrongPair =
            canPair && sent_.characters[i] != copied_.characters[j] ? kEdit + kDetail : 0;
        std::uint32_t steps = 0;
        for (int walk = 0; walk < walks_; ++walk) {
            Cost best = kNoPath;
            Step bestStep = Pair;
            const auto consider = [&](Step step, const WalkCosts& after, Cost own) {
                const Transition& t = transitions_.at(walk, step, sentGroupEnds, copyGroupEnds);
                const Cost cost = own + t.cost + after[t.next];
                if (cost < best) {
                    best = cost;
                    bestStep = step;
                }
            };
            if (canPair) {
                consider(Pair, below[j + 1], wrongPair);
            }
            if (i < sentSize) {
                consider(Miss, below[j], 0);
            }
            if (j < copySize) {
                consider(Add, row[j + 1], 0);
            }
            row[j][walk] = best;
            steps |= static_cast<std::uint32_t>(bestStep) << (2 * walk);
        }
        steps_[i * columns_ + j] = steps;
    }

    // Whether a group begins after the sent (copied) character a step takes; past the end of
    // the text nothing begins, and no step takes a character there.
    bool sentOpens(std::size_t i) const {
        return i < sent_.characters.size() && sent_.opensGroup[i + 1] != 0;
    }
    bool copyOpens(std::size_t j) const {
        return j < copied_.characters.size() && copied_.opensGroup[j + 1] != 0;
    }

    const GroupedText& sent_;
    const GroupedText& copied_;
    std::size_t columns_;
    Transitions transitions_;
    int walks_;
    std::vector<std::uint32_t> steps_;
};

std::vector<MarkedChar> align(const GroupedText& sent, const GroupedText& copied) {
    const AlignmentSteps steps(sent, copied);
    const std::string& s = sent.characters;
    const std::string& c = copied.characters;
    std::vector<MarkedChar> marks;
    std::size_t i = 0;
    std::size_t j = 0;
    int walk = 0;
    while (i < s.size() || j < c.size()) {
        const Step step = steps.step(i, j, walk);
        walk = steps.next(i, j, walk, step);
        if (step == Pair) {
            marks.push_back({s[i], c[j], s[i] == c[j] ? Mark::Right : Mark::Wrong});
            ++i;
            ++j;
        } else if (step == Miss) {
            marks.push_back({s[i++], 0, Mark::Missed});
        } else {
            marks.push_back({0, c[j++], Mark::Extra});
        }
    }
    return marks;
}

// A copy far longer than what was sent is mostly extra characters; only its start is aligned
// and marked, so that a pasted text can make neither the alignment's table nor the marks (and
// the record that keeps them) huge. The rest is counted, for the window to say so.
std::vector<MarkedChar> alignBounded(const GroupedText& sent, const GroupedText& copied,
                                     int& unchecked) {
    const std::size_t aligned =
        std::min(copied.characters.size(), checkedCopyLength(sent.characters.size()));
    unchecked = static_cast<int>(copied.characters.size() - aligned);
    return align(sent, head(copied, aligned));
}

std::vector<std::size_t> groupSizes(std::string_view sent) {
    std::vector<std::size_t> sizes;
    bool inGroup = false;
    for (const char character : sent) {
        if (isBlank(character)) {
            inGroup = false;
        } else if (!inGroup) {
            sizes.push_back(1);
            inGroup = true;
        } else {
            ++sizes.back();
        }
    }
    return sizes;
}

} // namespace

double accuracyPercent(int right, int sent, int extra) {
    const int columns = sent + extra;
    return sent == 0 || columns == 0 ? 0.0 : 100.0 * right / static_cast<double>(columns);
}

double CopyCheck::accuracyPercent() const {
    return copy::accuracyPercent(right, sentCount, count(Mark::Extra));
}

int CopyCheck::count(Mark mark) const {
    return static_cast<int>(
        std::count_if(marks.begin(), marks.end(),
                      [mark](const MarkedChar& marked) { return marked.mark == mark; }));
}

CopyCheck checkCopy(std::string_view sent, std::string_view copied) {
    const GroupedText sentText = grouped(sent);
    CopyCheck check;
    check.marks = alignBounded(sentText, grouped(copied), check.uncheckedCount);
    check.right = check.count(Mark::Right);
    check.sentCount = static_cast<int>(sentText.characters.size());
    return check;
}

std::vector<std::vector<MarkedChar>> marksByGroup(const CopyCheck& check, std::string_view sent) {
    const std::vector<std::size_t> sizes = groupSizes(sent);
    std::vector<std::vector<MarkedChar>> groups(std::max<std::size_t>(sizes.size(), 1));
    std::size_t group = 0;
    std::size_t sentInGroup = 0;
    for (const MarkedChar& marked : check.marks) {
        const bool isSent = marked.mark != Mark::Extra;
        // A sent character after a full group opens the next one.
        if (isSent && group < sizes.size() && sentInGroup == sizes[group] &&
            group + 1 < groups.size()) {
            ++group;
            sentInGroup = 0;
        }
        groups[group].push_back(marked);
        sentInGroup += isSent ? 1 : 0;
    }
    if (sizes.empty() && groups.front().empty()) {
        groups.clear();
    }
    return groups;
}

} // namespace tonewick::copy

#include "copy/copy_check.h"

#include "copy/capital.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace tonewick::copy {

namespace {

bool isBlank(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

std::string comparable(std::string_view text) {
    std::string kept;
    for (const char character : text) {
        if (!isBlank(character)) {
            kept.push_back(toCapital(character));
        }
    }
    return kept;
}

// The alignment's cost: the number of edits first, then the number of wrong pairs and of
// gaps (runs of missed or of extra characters), so that of the alignments with the fewest
// edits the one with the most right pairs wins, and a missing group shows as one run of
// missed characters rather than as missed characters around a stray pairing.
using Cost = std::uint64_t;
constexpr Cost kEdit = Cost{1} << 32;
constexpr Cost kNoPath = ~Cost{0};

// A column's step, which is also the state a step leaves behind: a gap opens when a Miss
// follows anything but a Miss, or an Add anything but an Add.
enum Step : std::uint8_t { Pair = 0, Miss = 1, Add = 2 };
constexpr int kSteps = 3;
using StepCosts = std::array<Cost, kSteps>;

// Best step for every cell and every state, found from the ends of both texts, so that the
// walk from their starts can keep, of two equal alignments, the one that pairs the earlier
// characters: a learner who falls behind misses the later ones. Costs need only two rows;
// the steps take a byte per cell.
class AlignmentSteps {
public:
    AlignmentSteps(const std::string& sent, const std::string& copied)
        : sent_(sent), copied_(copied), columns_(copied.size() + 1),
          steps_((sent.size() + 1) * columns_) {
        std::vector<StepCosts> below(columns_);
        std::vector<StepCosts> row(columns_);
        for (std::size_t i = sent.size() + 1; i-- > 0;) {
            for (std::size_t j = columns_; j-- > 0;) {
                for (int state = 0; state < kSteps; ++state) {
                    row[j][state] = choose(i, j, static_cast<Step>(state), below, row);
                }
            }
            std::swap(row, below);
        }
    }

    Step step(std::size_t i, std::size_t j, Step state) const {
        return static_cast<Step>((steps_[i * columns_ + j] >> (2 * state)) & 3);
    }

private:
    Cost choose(std::size_t i, std::size_t j, Step state, const std::vector<StepCosts>& below,
                const std::vector<StepCosts>& row) {
        if (i == sent_.size() && j == copied_.size()) {
            return 0;
        }
        Cost best = kNoPath;
        Step bestStep = Pair;
        const auto consider = [&](Step step, Cost cost) {
            if (cost < best) {
                best = cost;
                bestStep = step;
            }
        };
        if (i < sent_.size() && j < copied_.size()) {
            consider(Pair, (sent_[i] == copied_[j] ? 0 : kEdit + 1) + below[j + 1][Pair]);
        }
        if (i < sent_.size()) {
            consider(Miss, kEdit + (state != Miss ? 1 : 0) + below[j][Miss]);
        }
        if (j < copied_.size()) {
            consider(Add, kEdit + (state != Add ? 1 : 0) + row[j + 1][Add]);
        }
        steps_[i * columns_ + j] |= static_cast<std::uint8_t>(bestStep << (2 * state));
        return best;
    }

    const std::string& sent_;
    const std::string& copied_;
    std::size_t columns_;
    std::vector<std::uint8_t> steps_;
};

std::vector<MarkedChar> align(const std::string& sent, const std::string& copied) {
    const AlignmentSteps steps(sent, copied);
    std::vector<MarkedChar> marks;
    std::size_t i = 0;
    std::size_t j = 0;
    Step state = Pair;
    while (i < sent.size() || j < copied.size()) {
        state = steps.step(i, j, state);
        if (state == Pair) {
            marks.push_back({sent[i], copied[j], sent[i] == copied[j] ? Mark::Right : Mark::Wrong});
            ++i;
            ++j;
        } else if (state == Miss) {
            marks.push_back({sent[i++], 0, Mark::Missed});
        } else {
            marks.push_back({0, copied[j++], Mark::Extra});
        }
    }
    return marks;
}

// A copy far longer than what was sent is mostly extra characters; only its start is aligned
// and marked, so that a pasted text can make neither the alignment's table nor the marks (and
// the record that keeps them) huge. The rest is counted, for the window to say so.
std::vector<MarkedChar> alignBounded(const std::string& sent, const std::string& copied,
                                     int& unchecked) {
    const std::size_t aligned = std::min(copied.size(), checkedCopyLength(sent.size()));
    unchecked = static_cast<int>(copied.size() - aligned);
    return align(sent, copied.substr(0, aligned));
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

double CopyCheck::accuracyPercent() const {
    if (sentCount == 0 || marks.empty()) {
        return 0.0;
    }
    return 100.0 * right / static_cast<double>(marks.size());
}

int CopyCheck::count(Mark mark) const {
    return static_cast<int>(
        std::count_if(marks.begin(), marks.end(),
                      [mark](const MarkedChar& marked) { return marked.mark == mark; }));
}

CopyCheck checkCopy(std::string_view sent, std::string_view copied) {
    const std::string sentText = comparable(sent);
    CopyCheck check;
    check.marks = alignBounded(sentText, comparable(copied), check.uncheckedCount);
    check.right = check.count(Mark::Right);
    check.sentCount = static_cast<int>(sentText.size());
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

#include "copy/copy_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tonewick::copy;

// A column as text: "K" right, "K>M" sent K copied M, "K-" missed, "+M" extra.
std::string columnText(const MarkedChar& marked) {
    switch (marked.mark) {
    case Mark::Right:
        return std::string(1, marked.sent);
    case Mark::Wrong:
        return std::string{marked.sent, '>', marked.copied};
    case Mark::Missed:
        return std::string{marked.sent, '-'};
    case Mark::Extra:
        return std::string{'+', marked.copied};
    }
    return "?";
}

std::string columnsText(const std::vector<MarkedChar>& marks) {
    std::string text;
    for (const MarkedChar& marked : marks) {
        text += (text.empty() ? "" : " ") + columnText(marked);
    }
    return text;
}

struct CheckCase {
    const char* name;
    const char* sent;
    const char* copied;
    const char* columns;
    int right;
    int sentCount;
    double percent;
};

void PrintTo(const CheckCase& checkCase, std::ostream* out) {
    *out << checkCase.name;
}

class CopyCheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CopyCheckTable, MarksEveryColumnAndScores) {
    const CheckCase& expected = GetParam();
    const CopyCheck check = checkCopy(expected.sent, expected.copied);
    EXPECT_EQ(columnsText(check.marks), expected.columns);
    EXPECT_EQ(check.right, expected.right);
    EXPECT_EQ(check.sentCount, expected.sentCount);
    EXPECT_NEAR(check.accuracyPercent(), expected.percent, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CopyCheckTable,
    testing::Values(
        CheckCase{"equal", "KMKMK MMKKM", "KMKMK MMKKM", "K M K M K M M K K M", 10, 10, 100.0},
        CheckCase{"missed_in_the_middle", "KMUKM", "KMKM", "K M U- K M", 4, 5, 80.0},
        CheckCase{"one_extra", "KMUKM", "KMUUKM", "K M U +U K M", 5, 5, 500.0 / 6},
        CheckCase{"substitution", "KMUKM", "KMKKM", "K M U>K K M", 4, 5, 80.0},
        CheckCase{"empty_copy", "KMU", "", "K- M- U-", 0, 3, 0.0},
        CheckCase{"copy_longer_than_the_text", "KM", "KMKMK", "K M +K +M +K", 2, 2, 40.0},
        CheckCase{"capitals_and_small_letters", "KMU", "kMu", "K M U", 3, 3, 100.0},
        CheckCase{"extra_blanks", "KMU KMM", "  KMU \t  KMM  ", "K M U K M M", 6, 6, 100.0},
        CheckCase{"no_blanks", "KMU KMM", "KMUKMM", "K M U K M M", 6, 6, 100.0},
        CheckCase{"missing_group", "KMUKM MMUKK UUKMK", "KMUKM UUKMK",
                  "K M U K M M- M- U- K- K- U U K M K", 10, 15, 200.0 / 3},
        CheckCase{"falling_behind_misses_the_later_one", "KK", "K", "K K-", 1, 2, 50.0},
        CheckCase{"nothing_sent", "", "K", "+K", 0, 0, 0.0},
        CheckCase{"nothing_at_all", "", "", "", 0, 0, 0.0},
        // Two neighbours swapped: two wrong columns, not a miss and an extra of as many edits.
        CheckCase{"swapped_neighbours", "AB", "BA", "A>B B>A", 0, 2, 0.0},
        // The Random window's groups: small letters, digits and signs.
        CheckCase{"small_letters_throughout", "abc", "abc", "A B C", 3, 3, 100.0},
        CheckCase{"letter_copied_as_the_digit_after_it", "h5s", "55s", "H>5 5 S", 2, 3, 200.0 / 3},
        CheckCase{"one_left_out_shifts_nothing", "paris", "pris", "P A- R I S", 4, 5, 80.0},
        CheckCase{"one_put_in_shifts_nothing", "ab", "axb", "A +X B", 2, 2, 200.0 / 3},
        CheckCase{"small_letters_copied_in_capitals", "qrz", "QRZ", "Q R Z", 3, 3, 100.0},
        CheckCase{"small_letters_not_copied", "ab", "", "A- B-", 0, 2, 0.0},
        CheckCase{"small_letter_copied_where_nothing_was_sent", "", "e", "+E", 0, 0, 0.0},
        CheckCase{"signs", ",?", ".?", ",>. ?", 1, 2, 50.0},
        // Windows-1252 accented letters have capitals too.
        CheckCase{"accented_letters_in_either_case", "\xC9T\xC9", "\xE9t\xE9", "\xC9 T \xC9", 3, 3,
                  100.0},
        CheckCase{"blank_typed_inside_a_group", "aawfh", "aa wf", "A A W F H-", 4, 5, 80.0},
        // The learner's blanks part the copy's groups: KMMMM, copied exactly after a mistake
        // in the group before, stays whole instead of being spread over groups never reached.
        CheckCase{"a_group_copied_whole_stays_whole", "MKMKK KMKMK KMMMM MKMMK KMMKM",
                  "mkmkk kmkkk kmmmm",
                  "M K M K K K M K M>K K K M M M M M- K- M- M- K- K- M- M- K- M-", 14, 25, 56.0},
        CheckCase{"a_blank_forgotten_between_groups", "KMU KMM KKM", "KMU KMMKKM",
                  "K M U K M M K K M", 9, 9, 100.0}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CopyCheck, PassMarkLiesBetweenOneAndTwoMistakesInTwentyFive) {
    const std::string sent = "KMUKM MKUUK KMMKU UUMKM KMKMU";
    EXPECT_NEAR(checkCopy(sent, "KMUKM MKUUK KMMKU UUMKM KMKMK").accuracyPercent(), 96.0, 0.01);
    EXPECT_NEAR(checkCopy(sent, "KMUKM MKUUK KMMKU UUMKM KMKKK").accuracyPercent(), 92.0, 0.01);
    EXPECT_NEAR(checkCopy(sent, "KMUKM MKUUK KMMKU UUMKM KMKKKK").accuracyPercent(),
                100.0 * 23 / 26, 0.01);
}

TEST(CopyCheck, MarksFollowTheSentGroups) {
    const std::string sent = "KMU MUK UKM";
    const CopyCheck check = checkCopy(sent, "xKMU UKMz");
    const auto groups = marksByGroup(check, sent);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(columnsText(groups[0]), "+X K M U");
    EXPECT_EQ(columnsText(groups[1]), "M- U- K-");
    EXPECT_EQ(columnsText(groups[2]), "U K M +Z");
}

// Copies with mistakes in some groups, stopped at different places: every group copied right
// is marked right whatever went wrong before it ('1' in the order of the groups sent).
TEST(CopyCheck, EveryGroupCopiedRightStaysRight) {
    const std::string sent = "KMKMM KMMKK MKKMM KMMKM MKMMK KKMKM";
    const std::pair<const char*, const char*> cases[] = {
        {"KMKM KMMKK", "010000"},
        {"KMKMM KMKK MKKMM", "101000"},
        {"KKMMM KMMKK MKMM KMMKM", "010100"},
        {"KMKMM MKKMM", "101000"},
        {"KMKMMK KMMKK", "010000"},
    };
    for (const auto& [copied, whole] : cases) {
        const CopyCheck check = checkCopy(sent, copied);
        std::string found;
        for (const auto& group : marksByGroup(check, sent)) {
            const bool right = std::all_of(group.begin(), group.end(), [](const MarkedChar& m) {
                return m.mark == Mark::Right;
            });
            found += right ? '1' : '0';
        }
        EXPECT_EQ(found, whole) << copied << ": " << columnsText(check.marks);
    }
}

TEST(CopyCheck, GroupsOfNothingSent) {
    EXPECT_TRUE(marksByGroup(checkCopy("", ""), "").empty());
    const auto extras = marksByGroup(checkCopy("", "km"), "");
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(columnsText(extras[0]), "+K +M");
}

// A paste far longer than what was sent: only its start is checked and marked (a copy may run
// on, with characters heard twice, but not this far), the rest counted for the window to say.
TEST(CopyCheck, APasteFarPastWhatWasSentIsCutAndCounted) {
    const std::string sent = "KMUKM MKUUK";
    const std::string pasted = "KMUKMMKUUK" + std::string(32757, 'E');
    const CopyCheck check = checkCopy(sent, pasted);
    EXPECT_EQ(check.marks.size(), checkedCopyLength(10));
    EXPECT_EQ(check.right, 10);
    EXPECT_EQ(check.uncheckedCount, static_cast<int>(32767 - checkedCopyLength(10)));
    const CopyCheck longCopy = checkCopy(sent, "KMUKMMKUUK" + std::string(30, 'E'));
    EXPECT_EQ(longCopy.uncheckedCount, 0);
    EXPECT_EQ(longCopy.count(Mark::Extra), 30);
}

} // namespace

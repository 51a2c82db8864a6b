#include "course/list_file.h"
#include "course/sprint_items.h"
#include "l10n/list_words.h"
#include "support/address_space_limit.h"
#include "support/late_fifo.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tonewick::course;
using tonewick::test::LateFifo;
using tonewick::test::TempFolder;
using namespace std::string_view_literals;

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

std::string lines(const std::string& line, std::size_t count) {
    std::string text;
    text.reserve(line.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

// What the learner is told when the sprint's list at @p path gives nothing.
std::string
problemOf(const std::string& path,
          const tonewick::loading::FreeMemory& freeMemory = tonewick::loading::systemFreeMemory) {
    try {
        readSprintItems({SprintKind::ListCalls, path, {}, {}, {}}, alwaysGoOn, freeMemory);
    } catch (const ListProblem& problem) {
        return tonewick::l10n::listReportText(problem.report()).toStdString();
    }
    return "(items read)";
}

tonewick::loading::FreeMemory freeBytes(std::uint64_t bytes) {
    return [bytes] { return std::optional<std::uint64_t>(bytes); };
}

struct ProblemCase {
    const char* what;
    std::function<std::string(const TempFolder&)> make; ///< the list's path
    std::string said;                                   ///< after the path
};

// Each list that gives nothing says why, naming the list, in words.
TEST(ListFileReading, SaysWhyAListCannotBeRead) {
    const ProblemCase cases[] = {
        {"a folder",
         [](const TempFolder& folder) {
             std::filesystem::create_directory(folder.path() / "calls");
             return (folder.path() / "calls").string();
         },
         " is a folder, not a list file."},
        {"not there",
         [](const TempFolder& folder) { return (folder.path() / "gone.txt").string(); },
         " cannot be read: no such file or directory."},
        {"UTF-16 with its mark",
         [](const TempFolder& folder) {
             return folder.write("wide.txt", "\xFF\xFE"
                                             "D\0L\0001\0A\0B\0C\0\n\0"sv);
         },
         " is written in UTF-16 (little-endian), which Tonewick does not read: save it as "
         "plain text (ASCII or UTF-8)."},
        {"UTF-16 without a mark",
         [](const TempFolder& folder) {
             return folder.write("wide.txt", "\0W\0001\0A\0W\0\n\0K\0001\0A\0\n"sv);
         },
         " is written in UTF-16 (big-endian), which Tonewick does not read: save it as plain "
         "text (ASCII or UTF-8)."},
        {"UTF-32",
         [](const TempFolder& folder) {
             return folder.write("wide.txt", "\xFF\xFE\0\0W\0\0\0001\0\0\0"sv);
         },
         " is written in UTF-32 (little-endian), which Tonewick does not read: save it as "
         "plain text (ASCII or UTF-8)."},
    };
    for (const ProblemCase& c : cases) {
        TempFolder folder;
        const std::string path = c.make(folder);
        const std::string problem = problemOf(path);
        EXPECT_NE(problem.find(path + c.said), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(ListFileReading, AFifoIsRefusedAtOnce) {
    TempFolder folder;
    const LateFifo fifo((folder.path() / "calls.fifo").string());
    EXPECT_EQ(problemOf(fifo.path()),
              fifo.path() + " is not a regular file (it is a pipe, a device or a socket), so it "
                            "is not read.");
}

TEST(ListFileReading, AListWithoutCallsStillSaysSo) {
    TempFolder folder;
    EXPECT_EQ(problemOf(folder.write("notes.txt", "# nothing yet\n\n")),
              "The list file holds no callsigns: it is empty, or holds only comments.");
}

// The memory a list takes is known before it is taken: its text from the file's size, its
// calls from a first count. Either refused gives both figures.
TEST(ListFileReading, AListTooLargeForMemoryIsRefusedWithTheFigures) {
    TempFolder folder;
    const std::string path = folder.write("calls.txt", lines("K1A\n", kMiB / 4)); // 1 MiB
    const std::string prefix = "The list file " + path + " is too large to read: it needs ";
    // The text alone would take more than half.
    EXPECT_EQ(problemOf(path, freeBytes(kMiB)), prefix + "1 MiB and 1 MiB are free.");
    // The text fits, its 262,144 calls would not.
    const std::string calls = problemOf(path, freeBytes(16 * kMiB));
    EXPECT_EQ(calls.rfind(prefix, 0), 0u) << calls;
    EXPECT_NE(calls.find(" MiB and 16 MiB are free."), std::string::npos) << calls;
    EXPECT_EQ(problemOf(path, freeBytes(1024 * kMiB)), "(items read)");
}

// A long list tells how far it has come, all the way, and stops between two looks.
TEST(ListFileReading, ALongListReportsItsProgressAndStopsWhenCancelled) {
    TempFolder folder;
    const std::string path = folder.write("calls.txt", lines("DL1ABC\nW1AW\n", 200000));
    const SprintSource source{SprintKind::ListCalls, path, {}, {}, {}};
    std::vector<double> seen;
    const auto items = readSprintItems(source, [&seen](double done) {
        seen.push_back(done);
        return true;
    });
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->size(), std::size_t{kSprintItems});
    ASSERT_GE(seen.size(), 4u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.back(), 0.9);

    for (const std::size_t stopAt : {std::size_t{0}, seen.size() / 2}) {
        std::size_t looks = 0;
        const auto cancelled = readSprintItems(source, [&](double) { return looks++ < stopAt; });
        EXPECT_FALSE(cancelled.has_value());
        EXPECT_EQ(looks, stopAt + 1);
    }
}

#ifndef TONEWICK_RESERVES_ADDRESS_SPACE
// In a child: the address space limited to what is mapped plus @p room, then the list read.
// 0 when it is refused with the figures; another number otherwise.
int readUnderAddressSpaceLimit(const std::string& path, std::uint64_t room) {
    if (!tonewick::test::limitAddressSpaceTo(room)) {
        return 4;
    }
    const std::string problem = problemOf(path);
    return problem.find("is too large to read: it needs ") != std::string::npos ? 0 : 5;
}
#endif

// A real address-space limit: the list is refused in words, never a failed allocation.
TEST(ListFileReading, UnderAnAddressSpaceLimitALongListIsRefusedInWords) {
#ifdef TONEWICK_RESERVES_ADDRESS_SPACE
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front";
#else
    TempFolder folder;
    const std::string path = folder.write("calls.txt", lines("K1A\n", kMiB)); // 4 MiB, 1 M calls
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(::_exit(readUnderAddressSpaceLimit(path, 64 * kMiB)), testing::ExitedWithCode(0),
                "");
#endif
}

} // namespace

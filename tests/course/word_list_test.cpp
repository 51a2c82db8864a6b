#include "course/abbreviations.h"
#include "course/koch_course.h"
#include "course/list_file.h"
#include "course/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace tonewick::course;
namespace fs = std::filesystem;

class TempFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tonewick-words-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::string folder() const { return folder_.string(); }

private:
    fs::path folder_;
};

bool madeOf(const std::string& word, const std::string& characters) {
    return std::ranges::all_of(word,
                               [&](char c) { return characters.find(c) != std::string::npos; });
}

TEST(WordList, KeepsWordsOfTheCharactersTwoToEightLong) {
    const std::string list = "a\nam\nmake\nMAKER\nmarker's\ncaf\xc3\xa9\nremarkers\nream\nmake\n";
    EXPECT_EQ(wordsMadeOf(list, "kmuresa"),
              (std::vector<std::string>{"AM", "MAKE", "MAKER", "REAM"}));
}

using WordPoolTest = TempFolder;

// Tiers are read most common first and only until the pool is large enough.
TEST_F(WordPoolTest, ReadsTheCommonTiersFirst) {
    std::string tier10;
    for (int i = 0; i < static_cast<int>(kWordPoolSize); ++i) {
        tier10 += "ab" + std::string(1, static_cast<char>('a' + i % 26)) +
                  std::string(1, static_cast<char>('a' + i / 26 % 26)) + "\n";
    }
    write("english-words.10", tier10);
    write("english-words.20", "zebra\n");
    const WordPool pool = loadWordPool(folder(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_FALSE(pool.problem);
    EXPECT_EQ(pool.words.size(), kWordPoolSize);
    EXPECT_EQ(std::ranges::count(pool.words, "ZEBRA"), 0);
}

TEST_F(WordPoolTest, SaysWhenTheListsAreMissingOrGiveNothing) {
    const WordPool missing = loadWordPool(folder(), "KM");
    EXPECT_TRUE(missing.words.empty());
    EXPECT_EQ(missing.problem, ListReport::about(ListReport::Code::WordListsMissing, folder()));
    write("english-words.10", "me\nmake\n");
    const WordPool none = loadWordPool(folder(), "KM");
    EXPECT_TRUE(none.words.empty());
    EXPECT_EQ(none.problem, ListReport::about(ListReport::Code::NoWordFits));
}

// The installed lists: in every lesson, every word is made of that lesson's characters.
TEST(InstalledWordLists, EveryLessonGetsOnlyItsCharacters) {
    if (!fs::exists(fs::path(kScowlFolder) / "english-words.10")) {
        GTEST_SKIP() << "the scowl package is not installed";
    }
    std::size_t lastSize = 0;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        const std::string characters = lessonCharacters(lesson);
        const WordPool pool = loadWordPool(std::string(kScowlFolder), characters);
        for (const std::string& word : pool.words) {
            ASSERT_TRUE(madeOf(word, characters)) << word << " in lesson " << lesson;
            ASSERT_GE(word.size(), kShortestWord);
            ASSERT_LE(word.size(), kLongestWord);
        }
        EXPECT_EQ(pool.words.empty(), pool.problem.has_value()) << lesson;
        if (lesson >= 10) {
            EXPECT_GE(pool.words.size(), std::min(lastSize, kWordPoolSize)) << lesson;
            EXPECT_FALSE(pool.words.empty()) << lesson;
        }
        lastSize = pool.words.size();
    }
}

using DataFileTest = TempFolder;

TEST_F(DataFileTest, AbbreviationsComeFromTheFirstFolderHoldingThem) {
    write(kAbbreviationsFile, "# heard often\ncq\nQRZ  # who calls?\n\n73\r\n");
    const Abbreviations found = loadAbbreviations({folder() + "/none", folder()});
    EXPECT_EQ(found.entries, (std::vector<std::string>{"CQ", "QRZ", "73"}));
    EXPECT_FALSE(found.problem);
    const Abbreviations missing = loadAbbreviations({folder() + "/none"});
    EXPECT_TRUE(missing.entries.empty());
    EXPECT_EQ(missing.problem,
              ListReport::about(ListReport::Code::AbbreviationsMissing, kAbbreviationsFile));
}

TEST_F(DataFileTest, MeaningsPairEachAbbreviationWithWhatItMeans) {
    write(kAbbreviationMeaningsFile, "# said after them\nTNX  thanks  # often\nom old Man\nFB\n");
    const AbbreviationMeanings found = loadAbbreviationMeanings({folder()});
    EXPECT_FALSE(found.problem);
    using Meanings = decltype(found.meanings);
    // A line with no meaning says nothing; meanings are said as words, not capitals.
    EXPECT_EQ(found.meanings, (Meanings{{"OM", "old man"}, {"TNX", "thanks"}}));
    EXPECT_EQ(loadAbbreviationMeanings({folder() + "/none"}).problem,
              ListReport::about(ListReport::Code::MeaningsMissing, kAbbreviationMeaningsFile));
}

// The meanings the program installs cover every abbreviation it sends.
TEST(AbbreviationsData, EveryAbbreviationHasAMeaning) {
    const Abbreviations data = loadAbbreviations({TONEWICK_DATA_FOLDER});
    const AbbreviationMeanings meanings = loadAbbreviationMeanings({TONEWICK_DATA_FOLDER});
    ASSERT_FALSE(meanings.problem);
    for (const std::string& entry : data.entries) {
        EXPECT_TRUE(meanings.meanings.count(entry)) << entry;
    }
}

// The file the program installs: every entry can be sent.
TEST(AbbreviationsData, EveryEntryHasAMorseCode) {
    const Abbreviations data = loadAbbreviations({TONEWICK_DATA_FOLDER});
    ASSERT_FALSE(data.problem);
    EXPECT_GE(data.entries.size(), 30u);
    const std::string sendable = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
    for (const std::string& entry : data.entries) {
        EXPECT_TRUE(madeOf(entry, sendable)) << entry;
    }
}

} // namespace

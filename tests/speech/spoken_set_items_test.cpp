#include "speech/spoken_set_items.h"

#include "course/callsign_list.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace tonewick::speech {

void PrintTo(const SetItem& item, std::ostream* out) {
    *out << '{' << item.morse << " / " << item.said << '}';
}

namespace {

class SetItemsTest : public testing::Test {
protected:
    SetRequest request(SetSource source) const {
        SetRequest made;
        made.source = source;
        made.dataFolders = {TONEWICK_DATA_FOLDER};
        made.wordFolder = folder_.path().string();
        made.seed = 7;
        return made;
    }
    std::string write(const std::string& name, std::string_view bytes) const {
        return folder_.write(name, bytes);
    }
    std::string folder() const { return folder_.path().string(); }

private:
    test::TempFolder folder_;
};

TEST_F(SetItemsTest, ATextFilesWordsComeInOrderWithWhatCannotBeSentLeftOut) {
    SetRequest asked = request(SetSource::TextFile);
    // UTF-8, as most files are now: the accented capital is sent and said as itself.
    asked.path = write("words.txt", "cq de k1abc\r\n### \xC3\x91"
                                    "and, ok!\n\t\n");
    const SetItems set = setItems(asked);
    ASSERT_EQ(set.problem, SetProblem::None) << set.detail;
    EXPECT_EQ(set.items, (std::vector<SetItem>{{"cq", "cq"},
                                               {"de", "de"},
                                               {"k1abc", "Kilo, One, Alpha, Bravo, Charlie"},
                                               {"\xD1"
                                                "and,",
                                                "\xC3\x91"
                                                "and,"},
                                               {"ok", "ok"}}));
    EXPECT_EQ(set.skipped, 1); // "###"
}

TEST_F(SetItemsTest, ALessonGivesEachOfItsCharactersSpelled) {
    SetRequest asked = request(SetSource::Lesson);
    asked.lesson = 2;
    const SetItems set = setItems(asked);
    EXPECT_EQ(set.items, (std::vector<SetItem>{{"K", "Kilo"}, {"M", "Mike"}, {"U", "Uniform"}}));
}

TEST_F(SetItemsTest, WordsAreTheCommonOnesMadeOfTheLessonsCharacters) {
    write("english-words.10", "mum\nsum\nremark\nmurk\nemu\n");
    SetRequest asked = request(SetSource::Words);
    asked.lesson = 4; // K M U R E
    asked.count = 2;
    const SetItems set = setItems(asked);
    ASSERT_EQ(set.problem, SetProblem::None) << set.detail;
    EXPECT_EQ(set.items, (std::vector<SetItem>{{"MUM", "MUM"}, {"MURK", "MURK"}}));
}

TEST_F(SetItemsTest, CallsAreGeneratedOnceEachOrReadFromAList) {
    SetRequest asked = request(SetSource::Calls);
    asked.count = 20;
    const SetItems generated = setItems(asked);
    ASSERT_EQ(generated.items.size(), 20u);
    std::set<std::string> calls;
    for (const SetItem& item : generated.items) {
        EXPECT_TRUE(course::isCallsign(item.morse)) << item.morse;
        calls.insert(item.morse);
    }
    EXPECT_EQ(calls.size(), 20u);
    EXPECT_EQ(setItems(asked).items, generated.items); // the same seed, the same calls

    asked.path = write("calls.txt", "# check file\nw1aw\nnot a call\nDL1ABC\n");
    const SetItems listed = setItems(asked);
    EXPECT_EQ(listed.items,
              (std::vector<SetItem>{{"W1AW", "Whiskey, One, Alpha, Whiskey"},
                                    {"DL1ABC", "Delta, Lima, One, Alpha, Bravo, Charlie"}}));
    EXPECT_EQ(listed.skipped, 1);
}

TEST_F(SetItemsTest, AbbreviationsAreSaidWithTheirMeanings) {
    const SetItems set = setItems(request(SetSource::Abbreviations));
    ASSERT_EQ(set.problem, SetProblem::None) << set.detail;
    const auto tnx = std::find_if(set.items.begin(), set.items.end(),
                                  [](const SetItem& item) { return item.morse == "TNX"; });
    ASSERT_NE(tnx, set.items.end());
    EXPECT_EQ(tnx->said, "TNX, thanks");
}

struct BadSource {
    const char* name;
    SetSource source;
    const char* file; // written when not null; "" names the folder itself
    int lesson;
    SetProblem problem;
};

class BadSetSource : public SetItemsTest, public testing::WithParamInterface<BadSource> {};

TEST_P(BadSetSource, GivesItsProblemAndNoItems) {
    const BadSource& bad = GetParam();
    SetRequest asked = request(bad.source);
    asked.lesson = bad.lesson;
    if (bad.file == nullptr) {
        asked.path = folder() + "/missing.txt";
    } else if (*bad.file == '\0') {
        asked.path = folder();
    } else {
        asked.path = write("list.txt", bad.file);
    }
    if (bad.source == SetSource::Words) {
        asked.wordFolder = folder() + "/no-words";
    }
    const SetItems set = setItems(asked);
    EXPECT_EQ(set.problem, bad.problem);
    EXPECT_TRUE(set.items.empty());
    EXPECT_TRUE(!set.detail.empty() || set.list) << "nothing says what went wrong";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BadSetSource,
    testing::Values(
        BadSource{"MissingFile", SetSource::TextFile, nullptr, 1, SetProblem::FileUnreadable},
        BadSource{"AFolder", SetSource::TextFile, "", 1, SetProblem::FileUnreadable},
        BadSource{"EmptyFile", SetSource::TextFile, "\n\n", 1, SetProblem::NothingToSend},
        BadSource{"OnlyGarbage", SetSource::TextFile, "### @@@ \x01\x02", 1,
                  SetProblem::NothingToSend},
        BadSource{"NoCallsInTheList", SetSource::Calls, "hello\nworld\n", 1,
                  SetProblem::NothingToSend},
        BadSource{"LessonZero", SetSource::Lesson, "x", 0, SetProblem::NoSuchLesson},
        BadSource{"NoWordLists", SetSource::Words, "x", 3, SetProblem::DataMissing}),
    [](const testing::TestParamInfo<BadSource>& info) { return info.param.name; });

} // namespace
} // namespace tonewick::speech

#include "qso_fixture.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

using namespace tonewick::qso;
using namespace tonewick::qso::testing;

std::string shippedText(const std::string& name) {
    std::ifstream file(std::string(TONEWICK_DATA_FOLDER) + "/" + name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every file as shipped, one of them replaced.
struct Files {
    std::string kinds = shippedText(kKindsFile);
    std::string phrases = shippedText(kPhrasesFile);
    std::string towns = shippedText(kTownsFile);
    std::string station = shippedText(kStationFile);
    std::string names = shippedText("names.txt");
    std::string prefixes = shippedText("prefixes.txt");

    QsoData parse() const {
        return parseQsoData({kinds, phrases, towns, station, names, prefixes});
    }
};

bool saysSomewhere(const QsoData& data, const std::string& words) {
    return std::ranges::any_of(data.problems, [&](const std::string& problem) {
        return problem.find(words) != std::string::npos;
    });
}

std::string withoutLines(std::string text, const std::string& pattern) {
    return std::regex_replace(text, std::regex(pattern + "[^\n]*\n"), "");
}

TEST(QsoData, TheShippedFilesHoldEveryKindWithoutAProblem) {
    const QsoData& data = *shippedData();
    EXPECT_TRUE(data.problems.empty()) << data.problems.front();
    ASSERT_TRUE(data.usable());
    std::vector<std::string> titles;
    for (const QsoKind& kind : data.kinds) {
        titles.push_back(kind.title);
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Ragchew", "SOTA / POTA activation", "Contest", "DX"}));
    const QsoKind& ragchew = *data.kind("ragchew");
    EXPECT_EQ(ragchew.oversCalling, (std::vector<std::string>{"call", "first", "second", "last"}));
    EXPECT_EQ(ragchew.learnerGives, (std::vector<Item>{Item::Rst, Item::Name, Item::Qth}));
    EXPECT_EQ(data.kind("contest")->reading, Reading::InOrder);
}

// A damaged row is a line that names its file and line; what can still be used is used.
TEST(QsoData, ADamagedRowIsSaidAndLeftOut) {
    struct Case {
        const char* name;
        std::string Files::*file;
        std::string text;
        const char* said;
        const char* kindLeftOut; ///< nullptr: every kind stays
        bool usable;
    };
    const Files shipped;
    const std::vector<Case> cases = {
        {"a kind of too few cells", &Files::kinds,
         shipped.kinds + "chat | Chat | call first | answer first\n", "qso_kinds.txt, line",
         nullptr, true},
        {"an item no one knows", &Files::kinds,
         std::regex_replace(shipped.kinds, std::regex("rst nr        \\| rst nr"),
                            "rst nr        | rst colour"),
         "qso_kinds.txt, line", "contest", true},
        {"overs calling that begin without a CQ", &Files::kinds,
         std::regex_replace(shipped.kinds,
                            std::regex("\\| call first last        \\| answer report "
                                       "           \\| rst           \\|"),
                            "| first last | answer report | rst |"),
         "qso_kinds.txt, line", "dx", true},
        {"a pause of no number", &Files::kinds,
         std::regex_replace(shipped.kinds, std::regex("in order \\| 2"), "in order | soon"),
         "qso_kinds.txt, line", "portable", true},
        {"a level past the last", &Files::phrases, shipped.phrases + "dx | last | 4 | TU\n",
         "qso_phrases.txt, line", nullptr, true},
        {"a brace left open", &Files::phrases, shipped.phrases + "dx | last | 1 | TU {own\n",
         "qso_phrases.txt, line", nullptr, true},
        {"an over without a line", &Files::phrases,
         withoutLines(shipped.phrases, "ragchew  \\| second"),
         "no line for the 'second' over of ragchew", "ragchew", true},
        {"a placeholder no file fills", &Files::phrases,
         shipped.phrases + "dx | last | 1 | TU {colour}\n", "{colour} is filled by no file",
         nullptr, true},
        {"a town row without towns", &Files::towns, shipped.towns + "DL |\n", "qso_qths.txt, line",
         nullptr, true},
        {"no towns for the rest of the world", &Files::towns,
         withoutLines(shipped.towns, "\\*   \\|"), "no towns for '*'", nullptr, false},
        {"a station line without choices", &Files::station, shipped.station + "rig\n",
         "qso_station.txt, line", nullptr, true},
        {"no names at all", &Files::names, "# nobody\n", "", nullptr, false},
    };
    for (const Case& c : cases) {
        Files files;
        files.*c.file = c.text;
        const QsoData data = files.parse();
        EXPECT_TRUE(saysSomewhere(data, c.said)) << c.name;
        EXPECT_EQ(data.usable(), c.usable) << c.name;
        if (c.kindLeftOut != nullptr) {
            EXPECT_EQ(data.kind(c.kindLeftOut), nullptr) << c.name;
            EXPECT_EQ(data.kinds.size(), 3U) << c.name;
        } else {
            EXPECT_EQ(data.kinds.size(), 4U) << c.name;
        }
    }
}

// On disk: a file missing, a folder in a file's place, bytes of no text. Each is a line that
// names the file, and nothing throws.
TEST(QsoData, FilesThatCannotBeReadAreSaidByName) {
    const tonewick::test::TempFolder folder;
    for (const char* name : {kKindsFile, kTownsFile, kStationFile, "names.txt", "prefixes.txt"}) {
        folder.write(name, shippedText(name));
    }
    const std::vector<std::string> folders = {folder.path().string()};
    QsoData data = loadQsoData(folders);
    EXPECT_TRUE(saysSomewhere(data, "qso_phrases.txt was not found with the program's data"));
    EXPECT_FALSE(data.usable());

    std::filesystem::create_directory(folder.path() / kPhrasesFile);
    data = loadQsoData(folders);
    EXPECT_TRUE(saysSomewhere(data, kPhrasesFile));
    EXPECT_FALSE(data.usable());

    std::filesystem::remove(folder.path() / kPhrasesFile);
    folder.write(kPhrasesFile, std::string("\x00\xff\xfe{{|\x01\n|||\n", 13));
    data = loadQsoData(folders);
    EXPECT_TRUE(saysSomewhere(data, kPhrasesFile));
    EXPECT_FALSE(data.usable());
}

} // namespace

#include "pileup_fixture.h"

#include "l10n/table_words.h"
#include "pileup/cabrillo.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;
using tonewick::test::TempFolder;

CabrilloRead readText(const std::string& text, const CabrilloLimits& limits = {}) {
    std::istringstream input(text);
    return readCabrillo(input, limits);
}

std::chrono::sys_seconds utcOf(int year, unsigned month, unsigned day, int hour, int minute) {
    return std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
}

TEST(CabrilloLog, WritesEachQsoAsTheFormatHasIt) {
    const std::vector<LoggedQso> log = {
        {ms(0), utcOf(2026, 11, 28, 0, 5), "K1ABC", {"599", "5"}, {"5NN", "T5"}},
        {ms(60'000), utcOf(2026, 11, 28, 23, 59), "dl2qq", {"599", "5"}, {"599", ""}},
    };
    const MyStation me{"w1tw", {{FieldKind::CqZone, "5"}}};
    const std::string text =
        cabrilloLog(shippedContest("cqww"), me, log, {14025, "Tonewick 2.0.0", 3});
    const std::string expected = "START-OF-LOG: 3.0\n"
                                 "CONTEST: CQ-WW-CW\n"
                                 "CALLSIGN: W1TW\n"
                                 "CATEGORY-OPERATOR: SINGLE-OP\n"
                                 "CATEGORY-ASSISTED: NON-ASSISTED\n"
                                 "CATEGORY-BAND: 20M\n"
                                 "CATEGORY-MODE: CW\n"
                                 "CATEGORY-TRANSMITTER: ONE\n"
                                 "CLAIMED-SCORE: 3\n"
                                 "CREATED-BY: Tonewick 2.0.0\n"
                                 "QSO: 14025 CW 2026-11-28 0005 W1TW          599    5      "
                                 "K1ABC         599    5\n"
                                 "QSO: 14025 CW 2026-11-28 2359 W1TW          599    5      "
                                 "DL2QQ         599    -\n"
                                 "END-OF-LOG:\n";
    EXPECT_EQ(text, expected);
}

TEST(CabrilloLog, AWrittenLogReadsBackAsItsStations) {
    std::vector<LoggedQso> log;
    for (const char* call : {"K1ABC", "DL2QQ", "JA1XYZ"}) {
        log.push_back({ms(0), utcOf(2026, 5, 30, 12, 0), call, {"599", "7"}, {"5NN", "1T5"}});
    }
    const MyStation me{"W1TW", {}};
    const CabrilloRead read = readText(cabrilloLog(shippedContest("wpx"), me, log, {7030, "", 0}));
    EXPECT_EQ(read.problem, CabrilloProblem::None);
    EXPECT_EQ(read.contest, "CQ-WPX-CW");
    EXPECT_EQ(read.callsign, "W1TW");
    ASSERT_EQ(read.stations.size(), 3U);
    EXPECT_EQ(read.stations[1].call, "DL2QQ");
    EXPECT_EQ(read.stations[1].exchange, (ExchangeValues{"599", "105"}));
    EXPECT_EQ(read.qsoLines, 3);
}

TEST(CabrilloRead, TakesWholeQsosAndSkipsTheRest) {
    const std::string text =
        "\r\n"
        "start-of-log: 3.0\r\n"
        "CONTEST: CQ-WW-CW\r\n"
        "CALLSIGN: n1mm\r\n"
        "X-ANYTHING: what a logger adds\r\n"
        "QSO: 14025 CW 2025-11-29 0000 N1MM 599 05 DL1ABC 599 14\r\n"
        "qso:\t7010\tCW\t2025-11-29\t0001\tN1MM\t599\t05\tja1xyz\t599\t25\t1\r\n"
        "QSO: 14025 CW 2025-11-29 0002 N1MM 599 05 DL1ABC 599 14\r\n"
        "QSO: 14025 CW 2025-11-29 0003 N1MM 599\r\n"
        "QSO: 14025 CW 2025-11-29 0004 N1MM 599 05 HELLO 599 14\r\n"
        "QSO: 14025 CW yesterday 0005 N1MM 599 05 F5ABC 599 14\r\n"
        "QSO: 14025 CW 2025-11-29 0006 N1MM 599 05 OH2XX 599 ABCDEFGHIJKLMNOP\r\n"
        "QSO: \x01\x02\xff garbage\r\n"
        "QSO: 21025 CW 2025-11-29 0007 N1MM 599 05 VE3EJ 599 04\r\n"
        "END-OF-LOG:\r\n"
        "QSO: 14025 CW 2025-11-29 0008 N1MM 599 05 ZL1ZZ 599 32\r\n";
    const CabrilloRead read = readText(text);
    EXPECT_EQ(read.problem, CabrilloProblem::None);
    EXPECT_EQ(read.callsign, "N1MM");
    std::vector<std::string> calls;
    for (const LoggedStation& station : read.stations) {
        calls.push_back(station.call);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC", "JA1XYZ", "VE3EJ"}));
    EXPECT_EQ(read.stations[1].exchange, (ExchangeValues{"599", "25"}));
    EXPECT_EQ(read.qsoLines, 4);
    EXPECT_EQ(read.skippedLines, 5);
}

TEST(CabrilloRead, SaysWhyALogGivesNoStations) {
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {"", "The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:."},
        {"DL1ABC\nW1AW\n",
         "The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:."},
        {std::string(5000, 'x'),
         "The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:."},
        {"START-OF-LOG: 3.0\nCONTEST: CQ-WW-CW\nEND-OF-LOG:\n",
         "The contest log holds no QSO line with a callsign."},
        {"START-OF-LOG: 3.0\nQSO: 14025 CW 2025-11-29 00\n",
         "The contest log holds no QSO line with a callsign that could be read."},
    };
    for (const auto& c : cases) {
        const CabrilloRead read = readText(c.text);
        EXPECT_EQ(tonewick::l10n::cabrilloProblemText(read.problem, {}).toStdString(), c.problem)
            << c.text.substr(0, 40);
        EXPECT_TRUE(read.stations.empty());
    }
}

TEST(CabrilloRead, ALineTooLongOrBytesOfNoTextAreSkipped) {
    std::mt19937_64 engine(3);
    std::string noise(200'000, '\0');
    for (char& c : noise) {
        c = static_cast<char>(engine());
    }
    const std::string text = "START-OF-LOG: 3.0\n"
                             "SOAPBOX: " +
                             std::string(10'000, 'a') + "\n" + noise +
                             "\nQSO: 14025 CW 2025-11-29 0000 N1MM 599 05 DL1ABC 599 14\n";
    const CabrilloRead read = readText(text, {1024, 100});
    ASSERT_EQ(read.stations.size(), 1U);
    EXPECT_EQ(read.stations[0].call, "DL1ABC");
    EXPECT_GE(read.skippedLines, 1);
}

TEST(CabrilloRead, FilesThatAreNoLogsAreSaidSo) {
    TempFolder folder;
    const std::string missing = (folder.path() / "missing.log").string();
    EXPECT_EQ(tonewick::l10n::cabrilloProblemText(readCabrilloFile(missing).problem,
                                                  QString::fromStdString(missing))
                  .toStdString(),
              "The contest log " + missing + " is not a file that can be read.");
    EXPECT_EQ(readCabrilloFile(folder.path().string()).problem, CabrilloProblem::NotAFile);
    const std::string path = folder.write("cut.log", "START-OF-LOG: 3.0\n"
                                                     "QSO: 14025 CW 2025-11-29 0000 N1MM 599 05 "
                                                     "DL1ABC 599 14\n"
                                                     "QSO: 14025 CW 2025-11-29 00");
    const CabrilloRead cut = readCabrilloFile(path);
    EXPECT_EQ(cut.stations.size(), 1U);
    EXPECT_EQ(cut.skippedLines, 1);
}

// A log of 100 MB is read through in bounded memory: the stations beyond the limit are
// counted, not kept.
TEST(CabrilloRead, AHundredMegabyteLogKeepsOnlyTheLimit) {
    TempFolder folder;
    const std::string path = (folder.path() / "big.log").string();
    {
        // 60,000 QSOs with as many calls, then the same again until the file is 100 MB.
        std::string block;
        for (int i = 0; i < 60'000; ++i) {
            std::string call = "K";
            call += static_cast<char>('0' + i % 10);
            for (int n = i / 10, k = 0; k < 3; ++k, n /= 26) {
                call += static_cast<char>('A' + n % 26);
            }
            block += "QSO: 14025 CW 2025-11-29 0000 N1MM 599 " + std::to_string(i % 5000) + " " +
                     call + " 599 " + std::to_string(i % 3000) + "\n";
        }
        std::ofstream file(path, std::ios::binary);
        file << "START-OF-LOG: 3.0\nCONTEST: CQ-WPX-CW\n";
        for (std::size_t written = 0; written < 100'000'000; written += block.size()) {
            file << block;
        }
        file << "END-OF-LOG:\n";
    }
    ASSERT_GE(std::filesystem::file_size(path), 100'000'000U);
    const CabrilloRead read = readCabrilloFile(path, {1024, 50'000});
    EXPECT_EQ(read.problem, CabrilloProblem::None);
    EXPECT_EQ(read.stations.size(), 50'000U);
    EXPECT_TRUE(read.stationsCapped);
    EXPECT_GT(read.qsoLines, 1'000'000);
    EXPECT_EQ(read.skippedLines, 0);
}

TEST(CabrilloRead, StopsWhenCancelled) {
    std::string text = "START-OF-LOG: 3.0\n";
    for (int i = 0; i < 10'000; ++i) {
        text += "QSO: 14025 CW 2025-11-29 0000 N1MM 599 05 DL1ABC 599 14\n";
    }
    std::istringstream input(text);
    const std::atomic<bool> cancel{true};
    const CabrilloRead read = readCabrillo(input, {}, &cancel);
    EXPECT_TRUE(read.cancelled);
    EXPECT_TRUE(read.stations.empty());
}

// A log's stations call with the exchanges they sent, when those fit the contest.
TEST(CabrilloRead, ALogsStationsCallWithTheirOwnExchanges) {
    const CabrilloRead read =
        readText("START-OF-LOG: 3.0\n"
                 "QSO: 14025 CW 2025-11-29 0000 N1MM 599 05 DL1ABC 599 T4\n"
                 "QSO: 14025 CW 2025-11-29 0001 N1MM 599 05 MA JA1XYZ 599 25 X\n");
    const MyStation me{"W1TW", {{FieldKind::CqZone, "5"}}};
    LoggedCallers callers(
        ExchangeDraw(shippedContest("cqww"), shippedData(), me, ContestStage::Middle),
        read.stations, 1);
    ASSERT_EQ(callers.size(), 2U);
    std::map<std::string, ExchangeValues> exchanges;
    for (int i = 0; i < 2; ++i) {
        const CallerIdentity caller = *callers.next();
        exchanges[caller.call] = caller.exchange;
    }
    EXPECT_EQ(exchanges["DL1ABC"], (ExchangeValues{"599", "4"}));
    // Three fields where the contest has two: drawn by the contest's rules instead.
    EXPECT_EQ(exchanges["JA1XYZ"], (ExchangeValues{"599", "25"}));
}

} // namespace

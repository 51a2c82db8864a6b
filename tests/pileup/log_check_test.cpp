#include "pileup_fixture.h"

#include "pileup/log_check.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;

LoggedQso qso(int seconds, const char* call, ExchangeValues received) {
    return {ms(1000LL * seconds), {}, call, {"599", "5"}, std::move(received)};
}

CallerRecord caller(const char* call, ExchangeValues exchange, std::optional<int> loggedSeconds) {
    std::optional<Time> logged;
    if (loggedSeconds) {
        logged = ms(1000LL * *loggedSeconds);
    }
    return {0, call, std::move(exchange), logged};
}

const MyStation kMe{"W1TW", {{FieldKind::CqZone, "5"}}};

TEST(LogCheck, MarksEachQsoAgainstTheCallersLogs) {
    const std::vector<CallerRecord> truth = {
        caller("K1ABC", {"599", "5"}, 60),    caller("DL2QQ", {"599", "14"}, 120),
        caller("JA1XYZ", {"599", "25"}, 180), caller("W2ZZZ", {"599", "5"}, std::nullopt),
        caller("VE3AAA", {"599", "4"}, 300),
    };
    const std::vector<LoggedQso> log = {
        qso(61, "K1ABC", {"5NN", "T5"}),   qso(121, "DL2QQ", {"599", "15"}),
        qso(181, "JA1XYY", {"599", "25"}), qso(240, "W2ZZZ", {"599", "5"}),
        qso(250, "k1abc", {"599", "5"}),   qso(260, "ZL9ZZZ", {"599", "32"}),
        qso(301, "VE3AAA", {"579", "4"}),
    };
    const LogCheck check =
        checkLog(shippedContest("cqww"), kMe, log, truth, shippedData()->prefixes);
    ASSERT_EQ(check.qsos.size(), log.size());
    const struct {
        bool verified, duplicate, notInLog, wrongCall;
        const char* trueCall;
        std::vector<int> wrongFields;
        int points;
    } expected[] = {
        {true, false, false, false, "", {}, 0},       {false, false, false, false, "", {1}, 0},
        {false, false, false, true, "JA1XYZ", {}, 0}, {false, false, true, false, "", {}, 0},
        {false, true, false, false, "", {}, 0},       {false, false, true, false, "", {}, 0},
        {true, false, false, false, "", {}, 2},
    };
    for (std::size_t i = 0; i < log.size(); ++i) {
        const CheckedQso& q = check.qsos[i];
        EXPECT_EQ(q.verified(), expected[i].verified) << log[i].call;
        EXPECT_EQ(q.duplicate, expected[i].duplicate) << log[i].call;
        EXPECT_EQ(q.notInLog, expected[i].notInLog) << log[i].call;
        EXPECT_EQ(q.wrongCall, expected[i].wrongCall) << log[i].call;
        EXPECT_EQ(q.trueCall, expected[i].trueCall) << log[i].call;
        EXPECT_EQ(q.wrongFields, expected[i].wrongFields) << log[i].call;
        EXPECT_EQ(q.points, expected[i].points) << log[i].call;
    }
    EXPECT_EQ(check.rawQsos, 7);
    EXPECT_EQ(check.verifiedQsos, 2);
    EXPECT_EQ(check.rawPoints, 0 + 3 + 3 + 0 + 3 + 2);
    EXPECT_EQ(check.verifiedPoints, 2);
    EXPECT_EQ(check.multipliers, 4); // zones 5 and 4, countries K and VE
    EXPECT_EQ(check.score, 8);
}

TEST(LogCheck, ACallCopiedRightElsewhereIsNotTakenByAWrongCopy) {
    const std::vector<CallerRecord> truth = {caller("K1ABC", {"599", "5"}, 60)};
    const std::vector<LoggedQso> log = {qso(30, "K1ABD", {"599", "5"}),
                                        qso(61, "K1ABC", {"599", "5"})};
    const LogCheck check =
        checkLog(shippedContest("cqww"), kMe, log, truth, shippedData()->prefixes);
    EXPECT_TRUE(check.qsos[0].notInLog);
    EXPECT_TRUE(check.qsos[1].verified());
}

TEST(QsoPoints, FollowEachContestsRules) {
    const struct {
        const char* contest;
        const char* me;
        const char* call;
        int points;
    } cases[] = {
        {"wpx", "W1TW", "K1ABC", 1},     {"wpx", "W1TW", "VE3EJ", 2},
        {"wpx", "W1TW", "DL2QQ", 3},     {"wpx", "DL1ABC", "F5ABC", 1},
        {"wpx", "JA1ABC", "BY1AB", 1},   {"cqww", "W1TW", "K1ABC", 0},
        {"cqww", "W1TW", "XE1ABC", 2},   {"cqww", "DL1ABC", "F5ABC", 1},
        {"cqww", "DL1ABC", "JA1ABC", 3}, {"cqww", "DL1ABC", "DK0XX", 0},
        {"arrldx", "W1TW", "DL2QQ", 3},  {"cwt", "W1TW", "K1ABC", 1},
        {"sst", "W1TW", "K1ABC", 1},     {"fieldday", "W1TW", "K1ABC", 2},
        {"single", "W1TW", "K1ABC", 1},  {"cqww", "W1TW", "QQ1ABC", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qsoPoints(shippedContest(c.contest), shippedData()->prefixes, c.me, c.call),
                  c.points)
            << c.contest << " " << c.me << " " << c.call;
    }
}

// Each contest's multipliers, counted once, from verified QSOs only.
TEST(LogCheck, CountsEachContestsMultipliers) {
    const struct {
        const char* contest;
        const char* me;
        std::vector<CallerRecord> truth;
        int multipliers;
        std::int64_t score;
    } cases[] = {
        {"wpx",
         "W1TW",
         {caller("K1ABC", {"599", "12"}, 1), caller("K1XYZ", {"599", "13"}, 2),
          caller("K2ABC", {"599", "14"}, 3)},
         2,
         3 * 2},
        {"arrldx",
         "W1TW",
         {caller("DL2QQ", {"599", "100"}, 1), caller("DK1AA", {"599", "KW"}, 2),
          caller("F5ABC", {"599", "500"}, 3)},
         2,
         9 * 2},
        {"arrldx",
         "DL1ABC",
         {caller("K1ABC", {"599", "MA"}, 1), caller("W1ZZ", {"599", "MA"}, 2),
          caller("VE3EJ", {"599", "ON"}, 3)},
         2,
         9 * 2},
        {"cwt",
         "W1TW",
         {caller("K1ABC", {"BOB", "123"}, 1), caller("DL2QQ", {"HANS", "DL"}, 2)},
         2,
         2 * 2},
        {"sst",
         "W1TW",
         {caller("K1ABC", {"BOB", "MA"}, 1), caller("W1ZZ", {"AL", "MA"}, 2),
          caller("DL2QQ", {"HANS", "DL"}, 3)},
         2,
         3 * 2},
        {"fieldday",
         "W1TW",
         {caller("K1ABC", {"3A", "EMA"}, 1), caller("W1ZZ", {"1D", "CT"}, 2)},
         0,
         4},
    };
    for (const auto& c : cases) {
        std::vector<LoggedQso> log;
        for (const CallerRecord& record : c.truth) {
            log.push_back({*record.logged + ms(500), {}, record.call, {}, record.exchange});
        }
        const LogCheck check =
            checkLog(shippedContest(c.contest), {c.me, {}}, log, c.truth, shippedData()->prefixes);
        EXPECT_EQ(check.verifiedQsos, static_cast<int>(c.truth.size())) << c.contest;
        EXPECT_EQ(check.multipliers, c.multipliers) << c.contest << " " << c.me;
        EXPECT_EQ(check.score, c.score) << c.contest << " " << c.me;
    }
}

TEST(QsoRates, CountQsosPerHourInFiveMinuteBlocks) {
    const std::vector<LoggedQso> log = {qso(60, "A", {}), qso(120, "B", {}), qso(180, "C", {}),
                                        qso(420, "D", {})};
    EXPECT_EQ(qsoRates(log, ms(0), ms(600'000)), (std::vector<double>{36.0, 12.0}));
    EXPECT_EQ(qsoRates(log, ms(0), ms(450'000)), (std::vector<double>{36.0, 24.0}));
    EXPECT_TRUE(qsoRates(log, ms(10), ms(10)).empty());
}

} // namespace

#include "qso_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

namespace {

using namespace tonewick::qso;
using namespace tonewick::qso::testing;

// What the partner's answer to one over holds.
struct Expect {
    std::vector<std::string> has = {}; ///< word sequences; {P} its call, {PN} its name, ...
    std::vector<std::string> lacks = {};
    bool none = false;        ///< it keeps quiet
    bool again = false;       ///< its over before, word for word
    int speed = 0;            ///< -1 slower than before, 1 faster, 0 the same
    int station = 1;          ///< which station answers
    std::size_t stations = 1; ///< how many send
};

struct Turn {
    std::string sent;
    Sent how;
    Expect reply;
    std::string sentOn = {}; ///< sent a moment after the over, before the answer begins
};

struct Timeline {
    const char* name;
    const char* kind;
    bool partnerCallsCq;
    int level;
    std::vector<Turn> turns;
    bool complete;                      ///< the QSO came to its end
    std::map<Item, std::string> copied; ///< what the partner copied of the learner, at the end
};

// The partner's own values in a text: its call, name, town, state, report, number, park,
// and the call of the second station.
std::string expanded(std::string text, const QsoPartner& partner) {
    const QsoOperator& op = partner.partner();
    const std::map<std::string, std::string> values = {
        {"{P}", op.call},
        {"{PN}", op.facts.at("name")},
        {"{PQ}", op.facts.at("qth")},
        {"{PS}", op.facts.at("state")},
        {"{PR}", op.sent(Item::Rst)},
        {"{NR}", op.sent(Item::Number)},
    };
    for (const auto& [placeholder, value] : values) {
        text = std::regex_replace(
            text, std::regex(std::regex_replace(placeholder, std::regex("[{}]"), "\\$&")), value);
    }
    return text;
}

Time waitAfter(Sent how, const QsoKind& kind) {
    switch (how) {
    case Sent::ByKeyer:
        return {};
    case Sent::Closed:
        return 10 * tonewick::sending::unitAt(20.0);
    case Sent::Paused:
        return kind.pause;
    }
    return {};
}

void checkReply(const std::vector<Transmission>& replies, const Turn& turn, Time end,
                const QsoPartner& partner, const Transmission* before, const std::string& where) {
    const Expect& expect = turn.reply;
    if (expect.none) {
        EXPECT_TRUE(replies.empty()) << where << ": " << replies.front().text;
        return;
    }
    ASSERT_EQ(replies.size(), expect.stations) << where;
    const Transmission& reply = replies.front();
    EXPECT_EQ(reply.station, expect.station) << where;
    for (const std::string& words : expect.has) {
        EXPECT_TRUE(holds(reply.text, expanded(words, partner)))
            << where << ": '" << expanded(words, partner) << "' not in " << reply.text;
    }
    for (const std::string& words : expect.lacks) {
        EXPECT_FALSE(holds(reply.text, expanded(words, partner))) << where << ": " << reply.text;
    }
    const Time wait = waitAfter(turn.how, partner.kind());
    EXPECT_GE(reply.start, end + wait + ms(100)) << where;
    EXPECT_LE(reply.start, end + wait + ms(600)) << where;
    if (before != nullptr) {
        EXPECT_EQ(reply.text == before->text, expect.again) << where << ": " << reply.text;
        const double change = reply.voice.speed.characterWpm - before->voice.speed.characterWpm;
        EXPECT_EQ((change > 0.5) - (change < -0.5), expect.speed) << where;
    }
}

void play(const Timeline& timeline) {
    QsoSetup setup;
    setup.kind = timeline.kind;
    setup.partnerCallsCq = timeline.partnerCallsCq;
    setup.level = timeline.level;
    setup.seed = 7;
    QsoPartner partner(shippedData(), setup);
    std::vector<Transmission> heard = listen(partner, ms(0), ms(1000));
    if (timeline.partnerCallsCq) {
        ASSERT_EQ(heard.size(), 1U) << timeline.name;
        EXPECT_TRUE(holds(heard.front().text, "CQ")) << timeline.name;
        EXPECT_TRUE(holds(heard.front().text, partner.partner().call)) << timeline.name;
    }
    std::optional<Transmission> before =
        heard.empty() ? std::nullopt : std::optional(heard.front());
    Time now = heard.empty() ? ms(1000) : heard.front().end + ms(1000);
    for (std::size_t i = 0; i < timeline.turns.size(); ++i) {
        const Turn& turn = timeline.turns[i];
        const std::string where = std::string(timeline.name) + ", turn " + std::to_string(i + 1);
        Time end = send(partner, expanded(turn.sent, partner), now, turn.how);
        if (!turn.sentOn.empty()) {
            ASSERT_TRUE(listen(partner, end, end + ms(650)).empty()) << where;
            end = send(partner, turn.sentOn, end + ms(660), turn.how);
        }
        const std::vector<Transmission> replies = listen(partner, end, end + ms(10000));
        checkReply(replies, turn, end, partner, before ? &*before : nullptr, where);
        now = end + ms(10000);
        for (const Transmission& reply : replies) {
            now = std::max(now, reply.end + ms(1000));
            if (reply.station == partner.partnerStation().id()) {
                before = reply;
            }
        }
    }
    // A QSO that came to its end is over after the silence that follows; one cut short waits.
    listen(partner, now, now + ms(10000));
    EXPECT_EQ(partner.done(), timeline.complete) << timeline.name;
    EXPECT_EQ(partner.complete(), timeline.complete) << timeline.name;
    EXPECT_EQ(partner.learnerCall(), "W1TW") << timeline.name;
    for (const auto& [item, value] : timeline.copied) {
        ASSERT_TRUE(partner.copied().contains(item)) << timeline.name << ": " << value;
        EXPECT_EQ(itemValue(item, partner.copied().at(item).value), value) << timeline.name;
        EXPECT_TRUE(partner.copied().at(item).sure) << timeline.name << ": " << value;
    }
}

const std::string kCall = "{P} DE W1TW W1TW K";
const std::string kInfo = "R R {P} DE W1TW = TNX FER CALL = UR RST 579 579 = NAME BOB BOB = "
                          "QTH RENO NV RENO NV = HW? {P} DE W1TW KN";
const std::string kStation = "R R FB = RIG K3 = ANT DIPOLE = WX SUNNY = BK";
const std::map<Item, std::string> kBob = {
    {Item::Rst, "579"}, {Item::Name, "BOB"}, {Item::Qth, "RENO NV"}};
// The partner's first over of a ragchew: its report, name and town.
const Expect kFirst = {{"W1TW", "{PR}", "{PN}", "{PQ}"}};
// Its second: what it copied of the learner.
const Expect kSecond = {{"BOB", "RENO NV"}, {"RPT"}};

TEST(QsoPartnerTimeline, EveryKindRunsItsOversFromWhoeverCallsCq) {
    const std::vector<Timeline> timelines = {
        {"a ragchew answering its CQ",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {kInfo, Sent::Closed, kSecond},
          {kStation, Sent::ByKeyer, {{"73", "BOB"}}},
          {"TNX 73 SK", Sent::ByKeyer, {.none = true}}},
         true,
         kBob},
        {"a ragchew answering the learner's CQ",
         "ragchew",
         false,
         1,
         {{"CQ CQ DE W1TW W1TW K", Sent::Closed, {{"W1TW DE {P}"}}},
          {kInfo, Sent::ByKeyer, kFirst},
          {kStation, Sent::Closed, kSecond},
          {"TNX FER QSO 73 K", Sent::ByKeyer, {{"73", "BOB"}}}},
         true,
         kBob},
        {"an activation",
         "portable",
         true,
         1,
         {{"W1TW", Sent::ByKeyer, {{"W1TW", "{PR}", "{PS}"}}},
          {"R R UR 5NN 5NN MA MA TU", Sent::ByKeyer, {{"TU 73"}}}},
         true,
         {{Item::Rst, "599"}, {Item::State, "MA"}}},
        {"a chaser answering an activator",
         "portable",
         false,
         1,
         {{"CQ POTA DE W1TW K", Sent::Closed, {{"{P}"}}},
          {"{P} UR 559 559 MA MA K-1234 BK", Sent::Closed, {{"{PR}", "{PS}"}}}},
         true,
         {{Item::Rst, "559"}, {Item::State, "MA"}}},
        {"a contest QSO after its CQ",
         "contest",
         true,
         2,
         {{"W1TW", Sent::Paused, {{"W1TW", "{PR}", "{NR}"}}},
          {"TU 5NN 123", Sent::ByKeyer, {{"TU"}}}},
         true,
         {{Item::Rst, "599"}, {Item::Number, "123"}}},
        {"a contest QSO after the learner's CQ",
         "contest",
         false,
         2,
         {{"CQ TEST W1TW", Sent::ByKeyer, {{"{P}"}}},
          {"{P} 5NN 1TT", Sent::ByKeyer, {{"{PR}", "{NR}"}}}},
         true,
         {{Item::Number, "100"}}},
        {"a DX QSO after its CQ",
         "dx",
         true,
         1,
         {{"W1TW", Sent::ByKeyer, {{"W1TW", "{PR}"}}}, {"5NN TU", Sent::ByKeyer, {{"TU"}}}},
         true,
         {{Item::Rst, "599"}}},
        {"a DX QSO after the learner's CQ",
         "dx",
         false,
         1,
         {{"CQ DX W1TW", Sent::ByKeyer, {{"{P}"}}}, {"{P} 5NN", Sent::ByKeyer, {{"{PR}"}}}},
         true,
         {{Item::Rst, "599"}}},
    };
    for (const Timeline& timeline : timelines) {
        play(timeline);
    }
}

TEST(QsoPartnerTimeline, RequestsAreAnsweredAndTheQsoGoesOnFromThere) {
    const std::vector<Timeline> timelines = {
        {"AGN brings its last over",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"AGN? K", Sent::ByKeyer, {.again = true}},
          {kInfo, Sent::ByKeyer, kSecond}},
         false,
         kBob},
        {"RPT NAME brings its name",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"PSE RPT UR NAME K", Sent::ByKeyer, {{"NAME {PN} {PN}"}, {"QTH", "RPT"}}},
          {kInfo, Sent::ByKeyer, kSecond}},
         false,
         kBob},
        {"QRS brings its last over slower",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"QRS PSE K", Sent::ByKeyer, {.again = true, .speed = -1}},
          {kInfo, Sent::ByKeyer, {.has = {"BOB"}, .speed = 0}}},
         false,
         kBob},
        {"QRQ brings it faster",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst}, {"QRQ K", Sent::ByKeyer, {.again = true, .speed = 1}}},
         false,
         {}},
        {"a QTH? in the learner's info is answered with its town and the QSO waits",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 = NAME BOB = UR QTH? K",
           Sent::ByKeyer,
           {{"QTH {PQ} {PQ}", "RPT UR QTH"}, {"FB"}}},
          {"QTH RENO NV RENO NV K", Sent::ByKeyer, kSecond}},
         false,
         kBob},
    };
    for (const Timeline& timeline : timelines) {
        play(timeline);
    }
}

// The learner hears what was lost in their own sending: what the partner could not copy it
// asks for, and what it copied wrong it uses.
TEST(QsoPartnerTimeline, WhatItCouldNotCopyItAsksFor) {
    const std::vector<Timeline> timelines = {
        {"an over without the name",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 579 = QTH RENO NV = BK", Sent::ByKeyer, {{"PSE RPT NAME"}, {"QTH"}}},
          {"NAME BOB BOB K", Sent::ByKeyer, kSecond}},
         false,
         kBob},
        {"a garbled name",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 = NAME BOB BPB = QTH RENO NV = K", Sent::Closed, {{"PSE RPT NAME"}}},
          {"NAME BOB BOB K", Sent::ByKeyer, kSecond}},
         false,
         kBob},
        {"a name with a character it could not read",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 = NAME B*B = QTH RENO NV = K", Sent::Closed, {{"PSE RPT NAME"}}}},
         false,
         {}},
        {"a name copied wrong is used as copied",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 = NAME BIB BIB = QTH RENO NV = K", Sent::ByKeyer, {{"BIB"}, {"RPT"}}}},
         false,
         {{Item::Name, "BIB"}}},
        {"a correction is taken as sent",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 = NAME BOD EEEEEE BOB = QTH RENI HH RENO NV K", Sent::ByKeyer, kSecond}},
         false,
         kBob},
        {"nothing it could read",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst}, {"ES GL K", Sent::ByKeyer, {{"PSE AGN"}}}},
         false,
         {}},
        {"a call it could not read",
         "ragchew",
         true,
         1,
         {{"{P} DE W1T* K", Sent::ByKeyer, {{"QRZ?"}}}, {kCall, Sent::ByKeyer, kFirst}},
         false,
         {}},
        {"a missing number in a contest",
         "contest",
         true,
         1,
         {{"W1TW", Sent::ByKeyer, {{"{NR}"}}}, {"TU 5NN", Sent::ByKeyer, {{"NR?"}}}},
         false,
         {}},
    };
    for (const Timeline& timeline : timelines) {
        play(timeline);
    }
}

// When it answers: after the program's keyer ends the over, after a closing word and a word
// space, or after a pause; an over sent on before the answer begins is answered whole.
TEST(QsoPartnerTimeline, ItAnswersAtTheEndOfAnOverAndWaitsWhileTheLearnerSendsOn) {
    const std::vector<Timeline> timelines = {
        {"an over without a closing word",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 579 = NAME BOB BOB = QTH RENO NV", Sent::Paused, kSecond}},
         false,
         kBob},
        {"an over sent on",
         "ragchew",
         true,
         1,
         {{kCall, Sent::ByKeyer, kFirst},
          {"UR RST 579 579 = NAME BOB BOB K", Sent::Closed, kSecond, "QTH RENO NV K"}},
         false,
         kBob},
        {"a CQ without a call is not answered",
         "ragchew",
         false,
         1,
         {{"CQ CQ K", Sent::Closed, {.none = true}},
          {"CQ CQ DE W1TW K", Sent::Closed, {{"W1TW DE {P}"}}}},
         false,
         {}},
    };
    for (const Timeline& timeline : timelines) {
        play(timeline);
    }
}

// At the hard level a second station calls too: the learner works the one it answers.
TEST(QsoPartnerTimeline, ASecondStationCallsAndTheOneAnsweredIsWorked) {
    QsoSetup setup;
    setup.partnerCallsCq = false;
    setup.level = 3;
    setup.seed = 7;
    QsoPartner partner(shippedData(), setup);
    const Time end = send(partner, "CQ CQ DE W1TW K", ms(0), Sent::ByKeyer);
    const std::vector<Transmission> answers = listen(partner, end, end + ms(3000));
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_NE(answers[0].station, answers[1].station);
    EXPECT_GE(std::abs(answers[0].voice.pitchOffsetHz - answers[1].voice.pitchOffsetHz), 100.0);
    const Transmission& other =
        answers[0].station == partner.partnerStation().id() ? answers[1] : answers[0];
    const std::string call = other.call;
    Time now = std::max(answers[0].end, answers[1].end) + ms(1000);
    const Time info = send(partner, call + " DE W1TW = UR RST 579 = NAME BOB = QTH RENO NV K", now,
                           Sent::ByKeyer);
    const std::vector<Transmission> replies = listen(partner, info, info + ms(3000));
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].station, other.station);
    EXPECT_EQ(partner.partner().call, call);
    EXPECT_TRUE(holds(replies[0].text, "BOB")) << replies[0].text;
}

// The learner's key going down over the partner's last over stops it there: the silence that
// ends the QSO runs from the break, not from where the over would have ended.
TEST(QsoPartnerTimeline, BreakingInStopsThePartnersOver) {
    QsoSetup setup;
    setup.kind = "dx";
    setup.partnerCallsCq = false;
    setup.seed = 7;
    QsoPartner partner(shippedData(), setup);
    Time end = send(partner, "CQ DX W1TW", ms(0), Sent::ByKeyer);
    const std::vector<Transmission> answer = listen(partner, end, end + ms(3000));
    ASSERT_EQ(answer.size(), 1U);
    end = send(partner, partner.partner().call + " 5NN", answer[0].end + ms(500), Sent::ByKeyer);
    const std::vector<Transmission> report = listen(partner, end, end + ms(1000));
    ASSERT_EQ(report.size(), 1U);
    ASSERT_EQ(partner.stage(), QsoPartner::Stage::Closing);
    const Time broke = report[0].start + ms(300);
    ASSERT_LT(broke + setup.endAfter, report[0].end + setup.endAfter - ms(500));
    partner.keyDown(broke);
    listen(partner, broke, broke + setup.endAfter - ms(100));
    EXPECT_FALSE(partner.done());
    listen(partner, broke + setup.endAfter - ms(100), broke + setup.endAfter + ms(100));
    EXPECT_TRUE(partner.done());
}

TEST(QsoPartnerTimeline, AnUnansweredCqIsCalledThreeTimesThenGivenUp) {
    QsoSetup setup;
    setup.seed = 7;
    QsoPartner partner(shippedData(), setup);
    const std::vector<Transmission> cqs = listen(partner, ms(0), ms(300000), ms(100));
    ASSERT_EQ(cqs.size(), 3U);
    EXPECT_EQ(cqs[1].text, cqs[0].text);
    EXPECT_EQ(cqs[1].start, cqs[0].end + setup.cqAgainAfter);
    EXPECT_TRUE(partner.done());
    EXPECT_FALSE(partner.complete());
}

// However often it is asked, the same sending gives the same answers at the same moments.
TEST(QsoPartnerTimeline, TheSameSendingGivesTheSameAnswersHoweverOftenItIsAdvanced) {
    const auto run = [](Time step) {
        QsoSetup setup;
        setup.seed = 11;
        QsoPartner partner(shippedData(), setup);
        std::vector<Transmission> all = listen(partner, ms(0), ms(40000), step);
        const Time end = send(partner, expanded(kCall, partner), ms(40000), Sent::Closed);
        for (Transmission& t : listen(partner, end, end + ms(5000), step)) {
            all.push_back(std::move(t));
        }
        return all;
    };
    const auto fine = run(ms(10));
    const auto coarse = run(ms(700));
    ASSERT_EQ(fine.size(), coarse.size());
    for (std::size_t i = 0; i < fine.size(); ++i) {
        EXPECT_EQ(fine[i].text, coarse[i].text);
        EXPECT_EQ(fine[i].start, coarse[i].start);
    }
}

} // namespace

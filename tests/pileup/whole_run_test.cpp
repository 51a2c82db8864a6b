#include "pileup_fixture.h"

#include "pileup/log_check.h"
#include "pileup/run_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;

// A learner with a perfect ear who drives the run by its keys alone, as the window will: CQ,
// the first call heard, Enter, the exchange as heard, Enter.
class Learner {
public:
    Learner(const std::string& contest, std::uint64_t seed)
        : contest_(shippedContest(contest)), me_{"W1TW", {{FieldKind::CqZone, "5"}}},
          keys_(contest_, me_) {
        PileUpSetup setup;
        setup.contest = contest_;
        setup.me = me_;
        setup.activity = 5;
        setup.seed = seed;
        pileUp_ = std::make_unique<PileUp>(
            setup, std::make_unique<GeneratedCallers>(
                       ExchangeDraw(contest_, shippedData(), me_, ContestStage::Middle), seed));
    }

    // One QSO; the call is logged with @p callTypo changing its last letter, the exchange's
    // last field with @p exchangeTypo. False when no one answered.
    bool workOne(bool callTypo = false, bool exchangeTypo = false) {
        std::vector<Transmission> heard = press(RunKey::Enter); // CQ
        if (heard.empty()) {
            return false;
        }
        const std::string call = wordsOf(heard.front().text).front();
        keys_.setField(0, call);
        heard = press(RunKey::Enter);
        const auto reply = std::ranges::find(heard, call, &Transmission::call);
        if (reply == heard.end()) {
            return false;
        }
        std::vector<std::string> words = wordsOf(reply->text);
        if (words.front() == "R" || words.front() == "TU") {
            words.erase(words.begin());
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            keys_.setField(static_cast<int>(i) + 1, words[i]);
        }
        if (exchangeTypo) {
            keys_.setField(keys_.fieldCount() - 1, "39");
        }
        if (callTypo) {
            std::string wrong = call;
            wrong.back() = wrong.back() == 'Z' ? 'Y' : 'Z';
            keys_.setField(0, wrong);
        }
        press(RunKey::Enter); // TU, and the QSO goes into the log
        return true;
    }

    LogCheck check() const {
        return checkLog(contest_, me_, log_, pileUp_->records(), shippedData()->prefixes);
    }
    const std::vector<LoggedQso>& log() const { return log_; }

private:
    std::vector<Transmission> press(RunKey key) {
        const KeyOutcome outcome = keys_.press(key, now_, {});
        if (outcome.logged) {
            log_.push_back(*outcome.logged);
        }
        const Time end = outcome.send.empty()
                             ? now_
                             : tonewick::pileup::testing::key(*pileUp_, outcome.send, now_);
        std::vector<Transmission> heard = listen(*pileUp_, now_, end + ms(2000));
        now_ = end + ms(2000);
        // Wait for the air to clear before the next over.
        for (const Transmission& t : heard) {
            now_ = std::max(now_, t.end + ms(300));
        }
        listen(*pileUp_, end + ms(2000), now_);
        return heard;
    }

    Contest contest_;
    MyStation me_;
    RunKeys keys_;
    std::unique_ptr<PileUp> pileUp_;
    std::vector<LoggedQso> log_;
    Time now_{};
};

TEST(WholeRun, FiveQsosByKeysAloneAreAllVerified) {
    for (const char* contest : {"cqww", "wpx", "cwt", "fieldday", "single"}) {
        Learner learner(contest, 17);
        int worked = 0;
        for (int tries = 0; worked < 5 && tries < 20; ++tries) {
            worked += learner.workOne() ? 1 : 0;
        }
        ASSERT_EQ(worked, 5) << contest;
        const LogCheck check = learner.check();
        EXPECT_EQ(check.rawQsos, 5) << contest;
        EXPECT_EQ(check.verifiedQsos, 5) << contest;
    }
}

TEST(WholeRun, TheLogCheckFindsAWrongCallAndAWrongExchange) {
    Learner learner("cqww", 29);
    int worked = 0;
    for (int tries = 0; worked < 7 && tries < 30; ++tries) {
        worked += learner.workOne(worked == 5, worked == 6) ? 1 : 0;
    }
    ASSERT_EQ(worked, 7);
    const LogCheck check = learner.check();
    ASSERT_EQ(check.qsos.size(), 7U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(check.qsos[static_cast<std::size_t>(i)].verified())
            << learner.log()[static_cast<std::size_t>(i)].call;
    }
    EXPECT_TRUE(check.qsos[5].wrongCall);
    EXPECT_FALSE(check.qsos[5].notInLog);
    EXPECT_NE(check.qsos[5].trueCall, learner.log()[5].call);
    EXPECT_EQ(check.qsos[6].wrongFields, std::vector<int>{1});
    EXPECT_EQ(check.verifiedQsos, 5);
}

} // namespace

// The drills' voice without a window: when it speaks, how its end is reported, what stops it;
// on a real session and engine, with a stand-in output that records what it was handed.
#include "speech/spoken_answers.h"

#include "playback/playback_engine.h"
#include "playback/recording_output.h"
#include "session/playback_session.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tonewick::settings::DrillSpeech;
using tonewick::settings::SpeechPreferences;
using tonewick::speech::PlayOutcome;
using tonewick::speech::SpeechId;
using tonewick::speech::SpokenAnswers;

constexpr int kWaitMs = 10000;

// Keeps each clip and its report until the test ends it.
class StandInOutput : public tonewick::speech::SpeechOutput {
public:
    struct Handed {
        std::vector<tonewick::speech::Clip> clips;
        Done done;
        int stops = 0;
    };
    explicit StandInOutput(std::shared_ptr<Handed> handed) : handed_(std::move(handed)) {}
    void play(tonewick::speech::Clip clip, Done done) override {
        handed_->clips.push_back(std::move(clip));
        handed_->done = std::move(done);
    }
    void stop() override { ++handed_->stops; }

private:
    std::shared_ptr<Handed> handed_;
};

struct Ended {
    SpeechId id;
    bool finished;
    bool operator==(const Ended&) const = default;
};

class SpokenAnswersTest : public ::testing::Test {
protected:
    SpokenAnswersTest() {
        QObject::connect(&answers, &SpokenAnswers::ended, [this](SpeechId id, bool finished) {
            ended.push_back({id, finished});
        });
        QObject::connect(&answers, &SpokenAnswers::problem,
                         [this](const QString& message) { problems << message; });
    }
    bool waitForClip() {
        return QTest::qWaitFor([this] { return !handed->clips.empty(); }, kWaitMs);
    }
    void report(PlayOutcome outcome, const std::string& problem = {}) {
        handed->done(outcome, problem);
        QCoreApplication::processEvents();
    }

    SpeechPreferences preferences;
    std::shared_ptr<StandInOutput::Handed> handed = std::make_shared<StandInOutput::Handed>();
    tonewick::playback::PlaybackEngine engine{std::make_unique<tonewick::playback::RecordingOutput>(
        std::make_shared<tonewick::playback::MessageLog>())};
    tonewick::session::PlaybackSession session{engine};
    SpokenAnswers answers{
        session, [this] { return preferences; }, {}, std::make_unique<StandInOutput>(handed)};
    std::vector<Ended> ended;
    QStringList problems;
};

struct WantCase {
    DrillSpeech drills;
    bool afterMiss;
    bool afterRight;
};

class SpokenAnswersWant : public SpokenAnswersTest,
                          public ::testing::WithParamInterface<WantCase> {};

TEST_P(SpokenAnswersWant, SpeaksAsTheSettingsAsk) {
    preferences.drills = GetParam().drills;
    EXPECT_EQ(answers.wants(true), GetParam().afterMiss);
    EXPECT_EQ(answers.wants(false), GetParam().afterRight);
    EXPECT_EQ(answers.sayAfter("K", false) != 0, GetParam().afterRight);
}

INSTANTIATE_TEST_SUITE_P(Choices, SpokenAnswersWant,
                         ::testing::Values(WantCase{DrillSpeech::Never, false, false},
                                           WantCase{DrillSpeech::AfterMiss, true, false},
                                           WantCase{DrillSpeech::Always, true, true}));

// The answer is spelled as the settings say and rendered by espeak-ng on a worker; its end
// comes when the output has played it, under its own id.
TEST_F(SpokenAnswersTest, TheAnswerEndsWhenItHasBeenHeard) {
    preferences.drills = DrillSpeech::AfterMiss;
    const SpeechId id = answers.sayAfter("K1A", true);
    ASSERT_NE(id, 0U);
    EXPECT_EQ(answers.speaking(), id);
    ASSERT_TRUE(waitForClip());
    const tonewick::speech::Clip& said = handed->clips.front();
    // "Kilo, One, Alpha": words, over a second of them.
    EXPECT_GT(said.seconds(), 1.0);
    EXPECT_TRUE(ended.empty());
    report(PlayOutcome::Heard);
    EXPECT_EQ(ended, (std::vector<Ended>{{id, true}}));
    EXPECT_EQ(answers.speaking(), 0U);
}

// Stop ends it at once, whether it is still being rendered or already playing; what the
// output reports afterwards changes nothing.
TEST_F(SpokenAnswersTest, StopEndsTheAnswerAtOnce) {
    preferences.drills = DrillSpeech::Always;
    const SpeechId rendering = answers.sayAfter("TNX", false);
    answers.stop(rendering);
    EXPECT_EQ(ended, (std::vector<Ended>{{rendering, false}}));
    QTest::qWait(200);
    const SpeechId playing = answers.sayAfter("QTH", false);
    ASSERT_TRUE(waitForClip());
    EXPECT_EQ(handed->clips.size(), 1U) << "the stopped answer was never handed on";
    answers.stop(playing);
    EXPECT_GE(handed->stops, 1);
    report(PlayOutcome::Stopped);
    EXPECT_EQ(ended, (std::vector<Ended>{{rendering, false}, {playing, false}}));
}

// Morse that starts elsewhere (a key in the Keyboard window) while the voice speaks stops it.
TEST_F(SpokenAnswersTest, MorseStartedElsewhereStopsTheVoice) {
    preferences.drills = DrillSpeech::Always;
    const SpeechId id = answers.sayAfter("CQ", false);
    ASSERT_TRUE(waitForClip());
    session.setTickMs(5);
    session.playText("E");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ended.empty(); }, kWaitMs));
    EXPECT_EQ(ended, (std::vector<Ended>{{id, false}}));
}

// A voice that is not there, or a sound server that cannot be reached: said in words, and
// the drill goes on as after an answer heard.
TEST_F(SpokenAnswersTest, WhatKeepsTheVoiceFromBeingHeardIsSaidAndTheDrillGoesOn) {
    preferences.drills = DrillSpeech::Always;
    preferences.voice = QStringLiteral("xx-gone");
    const SpeechId missing = answers.sayAfter("K", false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ended.empty(); }, kWaitMs));
    EXPECT_EQ(ended, (std::vector<Ended>{{missing, true}}));
    EXPECT_EQ(problems,
              QStringList{QStringLiteral("The voice \"xx-gone\" is not installed: choose another "
                                         "under Config, Settings, Speech, or one that tonewick "
                                         "--list-voices lists")});

    preferences.voice = QStringLiteral("en");
    const SpeechId unheard = answers.sayAfter("K", false);
    ASSERT_TRUE(waitForClip());
    report(PlayOutcome::Failed, "Connection refused");
    EXPECT_EQ(ended.back(), (Ended{unheard, true}));
    EXPECT_EQ(problems.back(), QStringLiteral("The answer cannot be heard: Connection refused"));
}

} // namespace

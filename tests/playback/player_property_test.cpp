// Random sequences of what a user can do while a script plays, checked against the rules
// that must hold whatever the order: no read outside the script, no note left sounding
// once idle, no playback that starts by itself, never more than one chain of requests.
#include "player_fixture.h"

#include "callsigns/seeded_draw.h"
#include "morse/morse_encoder.h"

#include <array>
#include <random>
#include <sstream>
#include <vector>

namespace {

using tonewick::morse::SharedScript;
using tonewick::testing::PlayerFixture;
using tonewick::testing::script;
namespace midi = tonewick::playback::midi;
namespace callsigns = tonewick::callsigns;

enum class Action { Play, Stop, Speed, NewScript, Tick };

const char* nameOf(Action action) {
    switch (action) {
    case Action::Play:
        return "play";
    case Action::Stop:
        return "stop";
    case Action::Speed:
        return "speed";
    case Action::NewScript:
        return "script";
    case Action::Tick:
        return "tick";
    }
    return "?";
}

std::vector<SharedScript> sampleScripts() {
    return {script(tonewick::morse::encodeTextToScript("eta")),
            script(tonewick::morse::encodeTextToScript("5")),
            script("tttf"),
            script("tt  tt"), // no end mark
            script("t"),
            script("f"),
            script(""),
            nullptr};
}

class PlayerProperties : public PlayerFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    PlayerProperties() {
        open();
        QObject::connect(player.get(), &tonewick::playback::TonePlayer::finished,
                         [this] { expectPlaying = false; });
    }

    // The seeded draws: a failing seed gives the same sequence on every standard library.
    Action pick() {
        // Ticks are the most common event, as they are while a script plays.
        static const std::vector<double> weights =
            callsigns::cumulativeWeights(std::vector<double>{3, 2, 2, 2, 11});
        return static_cast<Action>(callsigns::weightedIndex(random, weights));
    }

    int interval() { return callsigns::uniformInt(random, 5, 50); }

    void perform(Action action) {
        switch (action) {
        case Action::Play:
            player->play(interval());
            expectPlaying = true;
            break;
        case Action::Stop:
            player->stop();
            expectPlaying = false;
            break;
        case Action::Speed:
            player->setInterval(interval());
            break;
        case Action::NewScript: {
            // No gap, a short one, the word gap: the silence after a cut keeps every rule.
            constexpr std::array<std::size_t, 3> kGaps{0, 3, 22};
            player->loadScript(scripts[callsigns::uniformIndex(random, scripts.size())],
                               kGaps[callsigns::uniformIndex(random, kGaps.size())]);
            break;
        }
        case Action::Tick:
            tickIdleAware();
            break;
        }
    }

    // While idle a tick may only be a request from before a Stop: it must change nothing.
    void tickIdleAware() {
        const bool idle = !expectPlaying;
        const std::size_t sent = messageCount();
        const std::int32_t pos = player->state().playPos;
        tick();
        if (idle) {
            EXPECT_EQ(messageCount(), sent) << "sound while idle";
            EXPECT_EQ(player->state().playPos, pos) << "a restart by itself";
        }
    }

    void checkInvariants() {
        const auto& state = player->state();
        const std::size_t size = state.toneScript ? state.toneScript->size() : 0;
        ASSERT_GE(state.playPos, 0);
        ASSERT_LE(static_cast<std::size_t>(state.playPos), size) << "position outside script";
        ASSERT_LE(player->ZTimer1.queuedRuns(), 1) << "a second chain of requests";
        ASSERT_EQ(player->isPlaying(), expectPlaying);
        if (expectPlaying) {
            ASSERT_EQ(player->ZTimer1.queuedRuns(), 1) << "playing, but no tick to come";
        } else {
            ASSERT_EQ(state.toneOn, 0) << "a note sounding while idle";
        }
    }

    void checkNotesBalance() {
        int sounding = 0;
        for (const std::uint32_t value : log->values()) {
            if (value == midi::kNoteOn) {
                ASSERT_EQ(sounding, 0) << "Note On while sounding";
                sounding = 1;
            } else if (value == midi::kNoteOff) {
                ASSERT_EQ(sounding, 1) << "Note Off while silent";
                sounding = 0;
            }
        }
        ASSERT_EQ(sounding, player->state().toneOn);
    }

    std::mt19937_64 random{GetParam()};
    std::vector<SharedScript> scripts = sampleScripts();
    bool expectPlaying = false;
};

TEST_P(PlayerProperties, HoldForRandomSequences) {
    constexpr int kSequences = 250;
    constexpr int kActions = 60;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        std::ostringstream trace;
        for (int step = 0; step < kActions; ++step) {
            const Action action = pick();
            trace << nameOf(action) << ' ';
            perform(action);
            checkInvariants();
            if (HasFatalFailure() || HasNonfatalFailure()) {
                FAIL() << "seed " << GetParam() << ", sequence " << sequence << ": " << trace.str();
            }
        }
        // Let it finish or stop it; either way it must fall silent and stay there.
        if (sequence % 2 == 0) {
            tickToTheEnd();
            expectPlaying = player->isPlaying();
        } else {
            perform(Action::Stop);
        }
        tick();
        tick();
        checkInvariants();
        checkNotesBalance();
        ASSERT_FALSE(player->isPlaying()) << trace.str();
        ASSERT_EQ(player->state().toneOn, 0) << trace.str();
        ASSERT_EQ(player->ZTimer1.queuedRuns(), 0) << trace.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerProperties, ::testing::Values(1U, 2U, 3U, 20240611U));

} // namespace

// The user's sound at the player: which messages a recording output gets, and when.
#include "player_fixture.h"

#include "playback/output_catalog.h"
#include "playback/sound_settings.h"

#include <vector>

namespace {

using tonewick::playback::findOutput;
using tonewick::playback::outputsFromPorts;
using tonewick::playback::SoundSettings;
using tonewick::testing::PlayerFixture;
using tonewick::testing::script;
namespace midi = tonewick::playback::midi;

using Messages = std::vector<std::uint32_t>;

// Program 80 is also the default one, so the tests expect midi::kInstrument for it and recognise
// this sound by the bank message sent before it.
constexpr SoundSettings kSine{.note = 69,
                              .velocity = 100,
                              .program = 80,
                              .bank = 8,
                              .clickFreeTone = false,
                              .tone = {},
                              .band = {}};
// The lowest byte goes first: B0 is Control Change on the first channel, 00 is controller 0 (Bank
// Select), and 08 is the bank.
constexpr std::uint32_t kBankEight = 0x000800B0;
constexpr std::uint32_t kBankZero = 0x000000B0;
// 0x45 is note 69 and 0x64 is velocity 100. The Note Off below keeps the status 90 with velocity
// 0, which MIDI takes as the end of the note.
constexpr std::uint32_t kSineOn = 0x00644590;
constexpr std::uint32_t kSineOff = 0x00004590;

class SoundAtThePlayer : public PlayerFixture {
protected:
    // Plays "E" (one dit) to its end; the messages it sent.
    Messages playADit() {
        // The log still holds what opening and setSound() sent, so only the messages after this
        // mark are returned.
        const std::size_t before = messageCount();
        player->loadScript(script("tt      f"));
        player->play(5);
        tickToTheEnd();
        const Messages all = log->values();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
};

TEST_F(SoundAtThePlayer, ASoundChosenBeforeOpeningIsTheFirstInstrumentSelected) {
    player->setSound(kSine);
    EXPECT_EQ(messageCount(), 0U) << "nothing goes to an output that is not open";
    open();
    EXPECT_EQ(log->values(), (Messages{kBankEight, midi::kInstrument}));
    EXPECT_EQ(playADit(), (Messages{kSineOn, kSineOff}));
}

TEST_F(SoundAtThePlayer, ANewInstrumentIsSelectedAtOnceAndTheNoteAtTheNextNoteOn) {
    open();
    player->setSound(kSine);
    EXPECT_EQ(log->values(), (Messages{midi::kInstrument, kBankEight, midi::kInstrument}));
    EXPECT_EQ(playADit(), (Messages{kSineOn, kSineOff}));

    // Back to the first bank: Bank Select 0 is needed now, since the device is on bank 8.
    const std::size_t before = messageCount();
    player->setSound(SoundSettings{});
    // The bank and then the program: a device applies a new bank only with the next Program
    // Change, so the program is sent again although its number is the same.
    EXPECT_EQ(log->values().size() - before, 2U);
    EXPECT_EQ(log->values()[before], kBankZero);
    EXPECT_EQ(playADit(), (Messages{midi::kNoteOn, midi::kNoteOff}));
}

TEST_F(SoundAtThePlayer, ANoteOrVelocityChangeSendsNoInstrument) {
    open();
    SoundSettings higher;
    higher.note = 72;
    higher.velocity = 127;
    player->setSound(higher);
    // 0x48 is note 72 and 0x7F is velocity 127; the Note Off names the new note too, since that is
    // the one that sounded.
    EXPECT_EQ(playADit(), (Messages{0x007F4890, 0x00004890}));
}

TEST_F(SoundAtThePlayer, TheSoundingNoteIsEndedWithItsOwnNoteOff) {
    open();
    player->loadScript(script("tttttttt  f"));
    player->play(5);
    tick();
    tick(); // Note On of note 60
    // The bank and the program go out at once, in the middle of the note. The Note Off must still
    // name note 60, because one for note 69 would leave 60 sounding.
    player->setSound(kSine);
    tickToTheEnd();
    const Messages all = log->values();
    EXPECT_EQ(all, (Messages{midi::kInstrument, midi::kNoteOn, kBankEight, midi::kInstrument,
                             midi::kNoteOff}));
}

struct FindCase {
    const char* name;
    const char* wanted;
    const char* found; // display name; empty: none
};

class FindOutput : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindOutput, ByDisplayOrPortName) {
    // A display name is the port's name with its system in brackets, so one port can be asked for
    // in two ways.
    const auto outputs = outputsFromPorts(
        {{"ALSA", {"FLUID Synth:Port 128:0", "USB Keys:out 20:0"}}, {"JACK", {"synth:midi_in"}}});
    const auto found = findOutput(outputs, GetParam().wanted);
    const std::string expected = GetParam().found;
    EXPECT_EQ(found ? found->displayName : std::string(), expected);
}

// The built-in synthesizer is found although no port list names it. A port that has gone and an
// empty name both find nothing, rather than falling back to some other output.
INSTANTIATE_TEST_SUITE_P(
    Names, FindOutput,
    testing::Values(FindCase{"Display", "synth:midi_in (JACK)", "synth:midi_in (JACK)"},
                    FindCase{"Port", "USB Keys:out 20:0", "USB Keys:out 20:0 (ALSA)"},
                    FindCase{"Synthesizer", "Built-in synthesizer", "Built-in synthesizer"},
                    FindCase{"Gone", "Unplugged Keys:out 24:0", ""}, FindCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

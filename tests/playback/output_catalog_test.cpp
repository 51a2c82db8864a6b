/*
 * Checks how the port names found per MIDI API become a list of output choices, which choice is
 * the default, how outputs that cannot open behave, and how packed messages turn into wire bytes.
 * The port tables are literals, so the listing rules do not depend on the devices of the machine.
 * In the table test the list from outputsFromPorts goes straight into defaultOutput, so one row
 * covers both the order of the list and the choice made from it.
 */
#include "playback/output_catalog.h"

#include "playback/short_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tonewick::playback::ApiPorts;
using tonewick::playback::builtInSynthesizer;
using tonewick::playback::defaultOutput;
using tonewick::playback::makeOutput;
using tonewick::playback::OutputChoice;
using tonewick::playback::outputsFromPorts;
using tonewick::playback::unpackShortMessage;
namespace midi = tonewick::playback::midi;

// One row holds the input ports and what must come out of them. A port present in the input but
// absent from the expected names is one the listing has to drop.
struct DeviceCase {
    const char* name;
    std::vector<ApiPorts> ports;
    std::vector<std::string> listed; ///< port names, in order, before the synthesizer
    std::string chosen;              ///< the default's port name; empty: the synthesizer
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure instead
// of its raw bytes.
void PrintTo(const DeviceCase& deviceCase, std::ostream* out) {
    *out << deviceCase.name;
}

class DeviceRule : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceRule, ListsPortsThenTheSynthesizerAndChoosesTheLastPort) {
    const auto outputs = outputsFromPorts(GetParam().ports);
    // Stops the test on a wrong size, since the loop below indexes by the expected names. The
    // extra entry is the synthesizer: two listed ports make three outputs.
    ASSERT_EQ(outputs.size(), GetParam().listed.size() + 1);
    for (std::size_t i = 0; i < GetParam().listed.size(); ++i) {
        EXPECT_EQ(outputs[i].kind, OutputChoice::Kind::MidiPort);
        EXPECT_EQ(outputs[i].portName, GetParam().listed[i]);
    }
    EXPECT_EQ(outputs.back(), builtInSynthesizer());
    EXPECT_EQ(outputs.back().displayName, "Built-in synthesizer");

    // The synthesizer ends the list, yet it is the default only when no port is listed. With a
    // FLUID Synth port followed by a JACK port, the JACK one is chosen.
    const OutputChoice chosen = defaultOutput(outputs);
    if (GetParam().chosen.empty()) {
        EXPECT_EQ(chosen, builtInSynthesizer());
    } else {
        EXPECT_EQ(chosen.kind, OutputChoice::Kind::MidiPort);
        EXPECT_EQ(chosen.portName, GetParam().chosen);
    }
}

// The "Midi Through" port is left out wherever it stands: alone it leaves just the synthesizer,
// and in last place it leaves the USB port before it as the default. Row names become part of the
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceRule,
    ::testing::Values(
        DeviceCase{"NoApi", {}, {}, ""},
        DeviceCase{"NoPorts", {{"ALSA", {}}, {"JACK", {}}}, {}, ""},
        DeviceCase{"OnlyThrough", {{"ALSA", {"Midi Through:Midi Through Port-0 14:0"}}}, {}, ""},
        DeviceCase{"AlsaSynth",
                   {{"ALSA", {"Midi Through:Midi Through Port-0 14:0", "FLUID Synth:Port 128:0"}}},
                   {"FLUID Synth:Port 128:0"},
                   "FLUID Synth:Port 128:0"},
        DeviceCase{"JackAfterAlsa",
                   {{"ALSA", {"FLUID Synth:Port 128:0"}}, {"JACK", {"synth:midi_in"}}},
                   {"FLUID Synth:Port 128:0", "synth:midi_in"},
                   "synth:midi_in"},
        DeviceCase{"ThroughLast",
                   {{"ALSA", {"USB Keys:out 20:0", "Midi Through:Midi Through Port-0 14:0"}}},
                   {"USB Keys:out 20:0"},
                   "USB Keys:out 20:0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceRule, APortIsNamedWithItsApi) {
    const auto outputs = outputsFromPorts({{"JACK", {"synth:midi_in"}}});
    EXPECT_EQ(outputs[0].api, "JACK");
    EXPECT_EQ(outputs[0].displayName, "synth:midi_in (JACK)");
}

// An empty list lacks even the synthesizer, and the default still falls back to it, so callers get
// a usable choice without checking for an empty list.
TEST(DeviceRule, ThePickedDefaultCanComeFromAnyList) {
    EXPECT_EQ(defaultOutput({}), builtInSynthesizer());
}

// Opening fails with a text to show, but sending still returns 0, so messages to this output do
// not count as errors. A missing port, tested next, returns a nonzero result instead.
TEST(MakeOutput, TheSynthesizerWithoutAnEngineIsSilentAndSaysSo) {
    auto output = makeOutput(builtInSynthesizer());
    EXPECT_FALSE(output->open());
    EXPECT_EQ(output->errorText(), "No MIDI output is available");
    EXPECT_EQ(output->send(midi::kNoteOn), 0U);
}

TEST(MakeOutput, AMissingPortFailsToOpenWithAReason) {
    auto output = makeOutput({OutputChoice::Kind::MidiPort, "JACK", "nobody:here", "nobody"});
    EXPECT_FALSE(output->open());
    EXPECT_FALSE(output->errorText().empty());
    EXPECT_NE(output->send(midi::kNoteOn), 0U);
    // Closing is also exercised on an output whose open() failed.
    output->close();
}

struct UnpackCase {
    std::uint32_t packed;
    std::vector<unsigned char> bytes;
};

// Prints in hex so that the packed bytes can be read off directly, last wire byte first.
void PrintTo(const UnpackCase& unpackCase, std::ostream* out) {
    *out << std::hex << unpackCase.packed;
}

class Unpack : public ::testing::TestWithParam<UnpackCase> {};

// The unpacked message has its own size next to the byte storage, so only the first size bytes are
// compared.
TEST_P(Unpack, GivesTheWireBytes) {
    const auto message = unpackShortMessage(GetParam().packed);
    EXPECT_EQ(std::vector<unsigned char>(message.bytes.begin(),
                                         message.bytes.begin() +
                                             static_cast<std::ptrdiff_t>(message.size)),
              GetParam().bytes);
}

// The low byte goes out first: 0x403C90 becomes 90 3C 40. The status decides the length, not the
// value of the data: statuses 0xC0 and 0xD3 take one data byte, while 0x7FBF keeps its trailing
// zero and gives BF 7F 00.
INSTANTIATE_TEST_SUITE_P(Table, Unpack,
                         ::testing::Values(UnpackCase{midi::kInstrument, {0xC0, 0x50}},
                                           UnpackCase{midi::kNoteOn, {0x90, 0x3C, 0x40}},
                                           UnpackCase{midi::kNoteOff, {0x90, 0x3C, 0x00}},
                                           UnpackCase{0x000012D3, {0xD3, 0x12}},
                                           UnpackCase{0x00007FBF, {0xBF, 0x7F, 0x00}},
                                           UnpackCase{0x00002080, {0x80, 0x20, 0x00}}),
                         [](const auto& info) {
                             // The value appears in decimal, so 0x12D3 is named Packed4819.
                             // Distinct packed values keep the names unique.
                             return "Packed" + std::to_string(info.param.packed);
                         });

} // namespace

// Which output the program opens by default: the last real MIDI port, else the built-in
// synthesizer. A through-port makes no sound, so it never counts as a device. Which audio
// drivers the synthesizer tries: JACK only when a server is known to run.
#include "playback/output_catalog.h"
#include "playback/synth_environment.h"
#include "playback/synth_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tonewick::playback::ApiPorts;
using tonewick::playback::audioDriverMayWork;
using tonewick::playback::defaultOutput;
using tonewick::playback::makeOutput;
using tonewick::playback::outputsFromPorts;
using tonewick::playback::SynthOutput;

struct DeviceCase {
    const char* name;
    std::vector<ApiPorts> ports;
    std::string opened; ///< the name of the output the program opens
};

void PrintTo(const DeviceCase& deviceCase, std::ostream* out) {
    *out << deviceCase.name;
}

class DefaultDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DefaultDevice, IsTheLastRealPortElseTheBuiltInSynthesizer) {
    const auto output = makeOutput(defaultOutput(outputsFromPorts(GetParam().ports)));
    EXPECT_EQ(output->name(), GetParam().opened);
    const bool isSynth = dynamic_cast<SynthOutput*>(output.get()) != nullptr;
    EXPECT_EQ(isSynth, GetParam().opened == "Built-in synthesizer");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefaultDevice,
    ::testing::Values(
        DeviceCase{"ThroughPortOnly",
                   {{"ALSA", {"Midi Through:Midi Through Port-0 14:0"}}},
                   "Built-in synthesizer"},
        DeviceCase{"NoPorts", {{"ALSA", {}}, {"JACK", {}}}, "Built-in synthesizer"},
        DeviceCase{"OneRealPort",
                   {{"ALSA", {"Midi Through:Midi Through Port-0 14:0", "USB Synth:out 20:0"}}},
                   "USB Synth:out 20:0 (ALSA)"},
        DeviceCase{
            "ThreePorts",
            {{"ALSA",
              {"USB Synth:out 20:0", "Midi Through:Midi Through Port-0 14:0", "Keys:out 24:0"}},
             {"JACK", {"Sampler:midi_in"}}},
            "Sampler:midi_in (JACK)"}),
    [](const auto& info) { return std::string(info.param.name); });

enum class JackProbe { None, NoServer, ServerRuns };

struct DriverCase {
    const char* name;
    std::string driver;
    JackProbe probe;
    bool tried;
    int probesAsked;
};

class AudioDriverRule : public ::testing::TestWithParam<DriverCase> {};

// Without a probe a JACK client would start a server of its own; other drivers never wait
// on one.
TEST_P(AudioDriverRule, TriesJackOnlyWhenAServerIsKnownToRun) {
    int asked = 0;
    std::function<bool()> probe;
    if (GetParam().probe != JackProbe::None) {
        probe = [&asked, runs = GetParam().probe == JackProbe::ServerRuns] {
            ++asked;
            return runs;
        };
    }
    EXPECT_EQ(audioDriverMayWork(GetParam().driver, probe), GetParam().tried);
    EXPECT_EQ(asked, GetParam().probesAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioDriverRule,
    ::testing::Values(DriverCase{"JackWithoutProbe", "jack", JackProbe::None, false, 0},
                      DriverCase{"JackNoServer", "jack", JackProbe::NoServer, false, 1},
                      DriverCase{"JackServerRuns", "jack", JackProbe::ServerRuns, true, 1},
                      DriverCase{"PulseWithoutProbe", "pulseaudio", JackProbe::None, true, 0},
                      DriverCase{"AlsaNoJackServer", "alsa", JackProbe::NoServer, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

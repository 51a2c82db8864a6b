#include "playback/midi_apply.h"

namespace tonewick::playback {
namespace {

int statusKind(std::uint32_t packedMessage) {
    return static_cast<int>(packedMessage & 0xF0U);
}

} // namespace

std::uint32_t messageTarget(std::uint32_t packedMessage) {
    const std::uint32_t channel = packedMessage & 0x0FU;
    const std::uint32_t data1 = (packedMessage >> 8U) & 0x7FU;
    switch (statusKind(packedMessage)) {
    case 0x80:
    case 0x90:
        return 0x9000U | channel << 8U | data1;
    case 0xC0:
        return 0xC000U | channel << 8U;
    default:
        return (packedMessage & 0xF0U) << 8U | channel << 8U | data1;
    }
}

bool isSupportedMessage(std::uint32_t packedMessage) {
    const int kind = statusKind(packedMessage);
    return kind == 0x80 || kind == 0x90 || kind == 0xB0 || kind == 0xC0;
}

ApplyResult applyMidiMessage(fluid_synth_t* synth, std::uint32_t packedMessage) {
    const int channel = static_cast<int>(packedMessage & 0x0FU);
    const int data1 = static_cast<int>((packedMessage >> 8U) & 0x7FU);
    const int data2 = static_cast<int>((packedMessage >> 16U) & 0x7FU);
    int result = FLUID_OK;
    switch (statusKind(packedMessage)) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, data1);
        break;
    case 0x90:
        if (data2 == 0) {
            fluid_synth_noteoff(synth, channel, data1);
        } else {
            result = fluid_synth_noteon(synth, channel, data1, data2);
        }
        break;
    case 0xB0:
        result = fluid_synth_cc(synth, channel, data1, data2);
        break;
    case 0xC0:
        result = fluid_synth_program_change(synth, channel, data1);
        break;
    default:
        return ApplyResult::Unsupported;
    }
    return result == FLUID_OK ? ApplyResult::Applied : ApplyResult::Refused;
}

} // namespace tonewick::playback

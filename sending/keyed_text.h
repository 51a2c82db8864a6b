#pragma once

#include "sending/key_timing.h"

#include <cstdint>
#include <string_view>

namespace tonewick::sending {

/// @brief How a made-up sender keys: speed (rising or falling evenly across the text), the
/// dah : dit ratio, the weight (a dit's share of itself and the space after it) and a
/// random error of up to +-timingError on every mark and space.
struct FistShape {
    double wpm = 20.0;
    double endWpm = 0.0; ///< the speed at the last character; 0: the same as wpm
    double dahRatio = 3.0;
    double weight = 0.5;
    double timingError = 0.0;
    std::uint32_t seed = 1;
};

/// @brief The key edges of @p text sent with @p shape from @p start. A dit is 2 x weight
/// units, the space after an element 2 x (1 - weight) units, a dah dahRatio dits; the
/// character gap two units more than the element gap, the word gap six more. Characters
/// without a code are left out.
KeyEdges keyText(std::string_view text, const FistShape& shape, Time start = {});

} // namespace tonewick::sending

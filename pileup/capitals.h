#pragma once

#include "copy/capital.h"

#include <string>
#include <string_view>

namespace tonewick::pileup {

/// @brief @p text in capitals, as every copy and call is compared (Morse has no letter case).
inline std::string capitals(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        result.push_back(copy::toCapital(c));
    }
    return result;
}

} // namespace tonewick::pileup

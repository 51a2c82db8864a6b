#include "progress/character_weights.h"

#include <algorithm>
#include <cctype>

namespace tonewick::progress {

double weightForErrorRate(double errorRate) {
    return 1.0 + (kWeakestWeight - 1.0) * std::clamp(errorRate, 0.0, 1.0);
}

CharacterWeights weightsFor(const ErrorRates& rates, const std::string& characters) {
    CharacterWeights weights;
    for (const char c : characters) {
        // The record keeps characters in lower case; a drill may show them in capitals.
        const auto rate =
            rates.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        weights[c] = rate == rates.end() ? 1.0 : weightForErrorRate(rate->second);
    }
    return weights;
}

} // namespace tonewick::progress

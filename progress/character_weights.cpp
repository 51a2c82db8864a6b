#include "progress/character_weights.h"

#include "progress/check_record.h"

#include <algorithm>

namespace tonewick::progress {

double weightForErrorRate(double errorRate) {
    return 1.0 + (kWeakestWeight - 1.0) * std::clamp(errorRate, 0.0, 1.0);
}

CharacterWeights weightsFor(const ErrorRates& rates, const std::string& characters) {
    CharacterWeights weights;
    for (const char c : characters) {
        // A drill may show its characters in capitals.
        const auto rate = rates.find(recordedCharacter(c));
        weights[c] = rate == rates.end() ? 1.0 : weightForErrorRate(rate->second);
    }
    return weights;
}

} // namespace tonewick::progress

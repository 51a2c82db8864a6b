#include "callsigns/weighted_draw.h"

#include <algorithm>

namespace tonewick::callsigns {
namespace {

// Far above any weight a drill gives, far below what would make the running sum infinite.
constexpr double kHeaviest = 1e12;

double usableWeight(double weight) {
    return weight > 0.0 ? std::min(weight, kHeaviest) : 0.0;
}

} // namespace

std::vector<double> cumulativeWeights(std::span<const double> weights) {
    std::vector<double> sums;
    sums.reserve(weights.size());
    double sum = 0.0;
    for (const double weight : weights) {
        sum += usableWeight(weight);
        sums.push_back(sum);
    }
    if (sum <= 0.0) {
        for (std::size_t i = 0; i < sums.size(); ++i) {
            sums[i] = static_cast<double>(i + 1);
        }
    }
    return sums;
}

std::vector<double> cumulativeWeights(std::string_view characters,
                                      const CharacterWeights& weights) {
    std::vector<double> each;
    each.reserve(characters.size());
    for (const char character : characters) {
        const auto found = weights.find(character);
        each.push_back(found == weights.end() ? 1.0 : found->second);
    }
    return cumulativeWeights(each);
}

std::size_t indexAt(std::span<const double> cumulative, double unit) {
    const double point = unit * cumulative.back();
    const auto found = std::upper_bound(cumulative.begin(), cumulative.end(), point);
    return std::min(static_cast<std::size_t>(found - cumulative.begin()), cumulative.size() - 1);
}

} // namespace tonewick::callsigns

#include "course/seeded_draw.h"

#include <algorithm>

namespace tonewick::course {

std::size_t indexAt(std::span<const double> cumulative, double unit) {
    const double point = unit * cumulative.back();
    const auto found = std::upper_bound(cumulative.begin(), cumulative.end(), point);
    return std::min(static_cast<std::size_t>(found - cumulative.begin()), cumulative.size() - 1);
}

} // namespace tonewick::course

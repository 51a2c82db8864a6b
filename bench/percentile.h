#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tonewick::bench {

/// @brief The nearest-rank percentile: the smallest value that @p fraction (0 to 1) of
/// @p values is no greater than; 0 for no values.
inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    const auto at = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

} // namespace tonewick::bench

#include "callsigns/seeded_draw.h"

#include <cmath>
#include <numbers>

namespace tonewick::callsigns {

double gaussianDraw(std::mt19937_64& engine) {
    // 1 - u keeps the logarithm's argument in (0, 1].
    const double radius = std::sqrt(-2.0 * std::log(1.0 - unitDraw(engine)));
    return radius * std::cos(2.0 * std::numbers::pi * unitDraw(engine));
}

int poissonDraw(std::mt19937_64& engine, double mean) {
    if (mean <= 0.0) {
        return 0;
    }
    const double limit = std::exp(-mean);
    int count = 0;
    double product = unitDraw(engine);
    while (product > limit) {
        ++count;
        product *= unitDraw(engine);
    }
    return count;
}

} // namespace tonewick::callsigns

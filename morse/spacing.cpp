#include "morse/spacing.h"

namespace tonewick::morse {

GapSpacing farnsworthSpacing(double /*tickMs*/, double /*effectiveWpm*/) {
    return {};
}

} // namespace tonewick::morse

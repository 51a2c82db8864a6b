#pragma once

#include "timer/refresh_signal.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tonewick::testing {

/// @brief A refresh signal on a virtual clock: time stands still until a wait moves it to
/// the transition waited for, or the test moves it. Exact and instant.
class FakeRefreshSignal final : public timer::RefreshSignal {
public:
    std::int64_t currentTransition() override { return now; }

    void waitForTransition(std::int64_t transition) override {
        waits.push_back(transition);
        if (onWait) {
            onWait();
        }
        now = std::max(now, transition);
    }

    void advance(std::int64_t transitions) { now += transitions; }

    std::int64_t now = 1000;
    std::vector<std::int64_t> waits; ///< every transition waited for, in order
    std::function<void()> onWait;    ///< runs inside each wait (may throw)
};

} // namespace tonewick::testing

#pragma once

#include <QEventLoop>
#include <QTimer>

namespace tonewick::bench {

/// @brief Lets this thread's events run for @p ms: queued signals arrive meanwhile.
inline void waitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace tonewick::bench

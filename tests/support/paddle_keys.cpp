#include "support/paddle_keys.h"

#include "morse/morse_table.h"
#include "sending/key_timing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace tonewick::testing {

using namespace std::chrono_literals;

void paddle(bool dah, bool pressed) {
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                    Qt::NoModifier, dah ? 105 : 37, dah ? 0xffe4 : 0xffe3, 0);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

void keyByPaddles(const std::string& text, double wpm) {
    using sending::Time;
    struct Edge {
        Time at;
        bool dah;
        bool pressed;
    };
    std::vector<Edge> edges;
    const Time unit = sending::unitAt(wpm);
    Time t = sending::steadyNow() + 100ms;
    for (const char c : text) {
        if (c == ' ') {
            t += 4 * unit;
            continue;
        }
        const std::string code = morse::codeFor(static_cast<unsigned char>(c));
        for (std::size_t e = 0; e < code.size(); ++e) {
            const bool dah = code[e] == '-';
            if (e == 0) {
                edges.push_back({t, dah, true});
                edges.push_back({t + unit / 2, dah, false});
            }
            const Time decided = t + (dah ? 3 : 1) * unit + unit;
            if (e + 1 < code.size()) {
                const bool next = code[e + 1] == '-';
                edges.push_back({decided - unit / 2, next, true});
                edges.push_back({decided + unit / 2, next, false});
            }
            t = decided;
        }
        t += 2 * unit;
    }
    std::ranges::stable_sort(edges, {}, &Edge::at);
    for (const Edge& edge : edges) {
        while (sending::steadyNow() < edge.at) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (edge.at - sending::steadyNow() > 2ms) {
                std::this_thread::sleep_for(1ms);
            }
        }
        paddle(edge.dah, edge.pressed);
    }
}

} // namespace tonewick::testing

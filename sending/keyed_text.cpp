#include "sending/keyed_text.h"

#include "callsigns/seeded_draw.h"
#include "morse/morse_table.h"
#include "morse/spacing.h"

#include <random>
#include <string>
#include <vector>

namespace tonewick::sending {

namespace {

// The error is drawn by the seeded draws, so a sender's seed keys the same marks on every
// standard library.
struct Sender {
    const FistShape& shape;
    std::mt19937_64 random;
    KeyEdges edges;
    double now = 0.0;
    Time start;

    double scaled(double length) {
        return length *
               (1.0 + callsigns::uniformDraw(random, -shape.timingError, shape.timingError));
    }
    void key(double mark) {
        edges.push_back(
            {true, start + std::chrono::duration_cast<Time>(std::chrono::duration<double>(now))});
        now += scaled(mark);
        edges.push_back(
            {false, start + std::chrono::duration_cast<Time>(std::chrono::duration<double>(now))});
    }
    void wait(double space) { now += scaled(space); }
};

std::vector<std::string_view> codesOf(std::string_view text) {
    std::vector<std::string_view> codes;
    for (const char c : text) {
        const std::string_view code = morse::codeFor(static_cast<unsigned char>(c));
        if (code == morse::kWordSpaceCode ||
            code.find_first_not_of(".-") == std::string_view::npos) {
            codes.push_back(code);
        }
    }
    return codes;
}

} // namespace

KeyEdges keyText(std::string_view text, const FistShape& shape, Time start) {
    Sender sender{shape, std::mt19937_64(shape.seed), {}, 0.0, start};
    const std::vector<std::string_view> codes = codesOf(text);
    const double endWpm = shape.endWpm > 0 ? shape.endWpm : shape.wpm;
    bool wordGapOwed = false;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double along = codes.size() > 1 ? double(i) / double(codes.size() - 1) : 0.0;
        const double unit = morse::ditLength(shape.wpm + (endWpm - shape.wpm) * along).count();
        const double dit = 2 * unit * shape.weight;
        const double space = 2 * unit * (1 - shape.weight);
        if (codes[i] == morse::kWordSpaceCode) {
            wordGapOwed = !sender.edges.empty();
            continue;
        }
        if (!sender.edges.empty()) {
            sender.wait((wordGapOwed ? 6 : 2) * unit);
        }
        wordGapOwed = false;
        for (std::size_t e = 0; e < codes[i].size(); ++e) {
            if (e > 0 || !sender.edges.empty()) {
                sender.wait(space);
            }
            sender.key(codes[i][e] == '-' ? dit * shape.dahRatio : dit);
        }
    }
    return std::move(sender.edges);
}

} // namespace tonewick::sending

#include "sending/fist_report.h"

#include "morse/spacing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace tonewick::sending {

namespace {

Spread spreadOf(const std::vector<double>& values) {
    Spread spread;
    spread.count = static_cast<int>(values.size());
    if (values.empty()) {
        return spread;
    }
    spread.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    if (values.size() > 1 && spread.mean > 0) {
        double squares = 0.0;
        for (const double value : values) {
            squares += (value - spread.mean) * (value - spread.mean);
        }
        spread.variation = std::sqrt(squares / double(values.size() - 1)) / spread.mean;
    }
    return spread;
}

struct Timings {
    std::vector<double> dits, dahs, elementGaps, characterGaps, wordGaps;
};

// The first mark's space belongs to what came before the marks measured.
Timings timingsOf(std::span<const ReadMark> marks) {
    Timings timings;
    for (const ReadMark& mark : marks) {
        (mark.dah ? timings.dahs : timings.dits).push_back(mark.markSeconds);
        if (!mark.gapBeforeSeconds || &mark == marks.data()) {
            continue;
        }
        switch (mark.gapBefore) {
        case ReadMark::Gap::Element:
            timings.elementGaps.push_back(*mark.gapBeforeSeconds);
            break;
        case ReadMark::Gap::Character:
            timings.characterGaps.push_back(*mark.gapBeforeSeconds);
            break;
        case ReadMark::Gap::Word:
            timings.wordGaps.push_back(*mark.gapBeforeSeconds);
            break;
        }
    }
    return timings;
}

std::vector<double> inDits(std::vector<double> values, double unit) {
    for (double& value : values) {
        value /= unit;
    }
    return values;
}

// How far each character's marks and inner spaces were from the fist's own dit, dah and
// element gap, on average over every time it was sent; only those beyond even enough.
std::string unevenCharacters(std::span<const ReadMark> marks, const std::string& text,
                             const FistReport& report) {
    std::map<char, std::pair<double, int>> strayByCharacter;
    for (const ReadMark& mark : marks) {
        if (mark.character >= text.size() || text[mark.character] == '*') {
            continue;
        }
        auto& [sum, count] = strayByCharacter[text[mark.character]];
        sum += markStray(mark, report);
        ++count;
    }
    std::vector<std::pair<double, char>> ranked;
    for (const auto& [character, strays] : strayByCharacter) {
        if (strays.first / strays.second > kEvenEnough) {
            ranked.emplace_back(strays.first / strays.second, character);
        }
    }
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    std::string worst;
    for (std::size_t i = 0; i < ranked.size() && i < 3; ++i) {
        worst += ranked[i].second;
    }
    return worst;
}

FistReport measureMarks(std::span<const ReadMark> marks, const std::string& text) {
    const Timings timings = timingsOf(marks);
    FistReport report;
    report.dits = spreadOf(timings.dits);
    report.dahs = spreadOf(timings.dahs);
    const Spread elementSeconds = spreadOf(timings.elementGaps);
    if (report.dits.count == 0 && elementSeconds.count == 0) {
        return report;
    }
    // A dit and the space after it are two units whatever the weight.
    const double unit = report.dits.count > 0 && elementSeconds.count > 0
                            ? (report.dits.mean + elementSeconds.mean) / 2
                            : std::max(report.dits.mean, elementSeconds.mean);
    report.wpm = morse::wpmOfDit(std::chrono::duration<double>(unit));
    report.dahRatio = report.dits.count > 0 ? report.dahs.mean / report.dits.mean : 0.0;
    report.weight = report.dits.count > 0 && elementSeconds.count > 0
                        ? report.dits.mean / (report.dits.mean + elementSeconds.mean)
                        : 0.5;
    report.elementGaps = spreadOf(inDits(timings.elementGaps, unit));
    report.characterGaps = spreadOf(inDits(timings.characterGaps, unit));
    report.wordGaps = spreadOf(inDits(timings.wordGaps, unit));
    report.unevenCharacters = unevenCharacters(marks, text, report);
    report.score = fistScore(report);
    return report;
}

} // namespace

FistReport measureFist(const MorseDecoder& decoder) {
    return measureMarks(decoder.marks(), decoder.text());
}

FistReport measureFist(const MorseDecoder& decoder, Time from, Time to) {
    const std::vector<ReadMark>& marks = decoder.marks();
    auto startsBefore = [](const ReadMark& mark, Time time) { return mark.down < time; };
    const auto first = std::lower_bound(marks.begin(), marks.end(), from, startsBefore);
    const auto last = std::lower_bound(first, marks.end(), to, startsBefore);
    return measureMarks(std::span<const ReadMark>(first, last), decoder.text());
}

double markStray(const ReadMark& mark, const FistReport& report) {
    const double ideal = mark.dah ? report.dahs.mean : report.dits.mean;
    double stray = ideal > 0 ? std::abs(mark.markSeconds / ideal - 1.0) : 0.0;
    if (mark.gapBeforeSeconds && mark.gapBefore == ReadMark::Gap::Element && report.wpm > 0) {
        const double gapIdeal = report.elementGaps.mean * seconds(unitAt(report.wpm));
        stray = std::max(stray, std::abs(*mark.gapBeforeSeconds / gapIdeal - 1.0));
    }
    return stray;
}

// Each measure costs in proportion to how far it strays from its ideal, the spread of every
// kind of mark and space as much as its mean: an even fist at the wrong ratio scores above
// an uneven one.
int fistScore(const FistReport& report) {
    auto stray = [](const Spread& spread, double ideal) {
        return spread.count > 0 ? std::abs(spread.mean / ideal - 1.0) : 0.0;
    };
    double penalty = 0.0;
    if (report.dahs.count > 0 && report.dits.count > 0) {
        penalty += 0.5 * std::abs(report.dahRatio / 3.0 - 1.0);
    }
    penalty += 0.5 * std::abs(report.weight / 0.5 - 1.0);
    penalty += 0.25 * (stray(report.elementGaps, 1.0) + stray(report.characterGaps, 3.0) +
                       stray(report.wordGaps, 7.0));
    const Spread* spreads[] = {&report.dits, &report.dahs, &report.elementGaps,
                               &report.characterGaps, &report.wordGaps};
    double variation = 0.0;
    int measured = 0;
    for (const Spread* spread : spreads) {
        if (spread->count > 1) {
            variation += spread->variation;
            ++measured;
        }
    }
    penalty += measured > 0 ? variation / measured : 0.0;
    return static_cast<int>(std::lround(std::clamp(100.0 * (1.0 - penalty), 0.0, 100.0)));
}

} // namespace tonewick::sending

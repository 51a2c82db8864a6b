#include "sending/keyed_timeline.h"

#include <algorithm>
#include <cmath>

namespace tonewick::sending {

namespace {

bool strays(double length, double mean) {
    return mean > 0 && std::abs(length / mean - 1.0) > kUnevenBar;
}

// A space between two marks of a word, as keyed, marked by its kind's own mean; word gaps
// are pauses as much as spaces, and are never marked.
TimelineBar keyedSpace(const ReadMark& mark, double start, double unit, const FistReport& report) {
    const double length = *mark.gapBeforeSeconds;
    double mean = 0.0;
    if (mark.gapBefore == ReadMark::Gap::Element) {
        mean = report.elementGaps.mean * unit;
    } else if (mark.gapBefore == ReadMark::Gap::Character) {
        mean = report.characterGaps.mean * unit;
    }
    return {start, length, false, strays(length, mean)};
}

struct IdealLine {
    double unit;
    double at = 0.0; ///< where the ideal line has come to
    std::vector<TimelineBar> bars;

    // Each word from where it was keyed: its word gap is as long as it was keyed.
    void add(const ReadMark& mark, double keyedStart) {
        if (bars.empty()) {
            at = keyedStart;
        } else if (mark.gapBefore == ReadMark::Gap::Word) {
            bars.push_back({at, std::max(0.0, keyedStart - at), false, false});
            at = keyedStart;
        } else {
            const double space = (mark.gapBefore == ReadMark::Gap::Element ? 1 : 3) * unit;
            bars.push_back({at, space, false, false});
            at += space;
        }
        const double length = (mark.dah ? 3 : 1) * unit;
        bars.push_back({at, length, true, false});
        at += length;
    }
};

} // namespace

KeyedTimeline keyedTimeline(const MorseDecoder& decoder, const FistReport& report) {
    KeyedTimeline timeline;
    const std::vector<ReadMark>& marks = decoder.marks();
    if (!report.measured() || marks.empty()) {
        return timeline;
    }
    timeline.unit = seconds(unitAt(report.wpm));
    IdealLine ideal{timeline.unit, 0.0, {}};
    const Time origin = marks.front().down;
    std::size_t labelled = decoder.text().size();
    for (const ReadMark& mark : marks) {
        const double start = seconds(mark.down - origin);
        if (mark.gapBeforeSeconds && &mark != &marks.front()) {
            timeline.keyed.push_back(
                keyedSpace(mark, start - *mark.gapBeforeSeconds, timeline.unit, report));
        }
        const double mean = mark.dah ? report.dahs.mean : report.dits.mean;
        timeline.keyed.push_back({start, mark.markSeconds, true, strays(mark.markSeconds, mean)});
        ideal.add(mark, start);
        if (mark.character != labelled && mark.character < decoder.text().size()) {
            labelled = mark.character;
            timeline.characters.push_back({start, decoder.text()[mark.character]});
        }
        timeline.seconds = std::max({timeline.seconds, start + mark.markSeconds, ideal.at});
    }
    timeline.ideal = std::move(ideal.bars);
    return timeline;
}

} // namespace tonewick::sending

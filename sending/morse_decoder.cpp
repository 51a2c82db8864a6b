#include "sending/morse_decoder.h"

#include "morse/morse_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace tonewick::sending {

namespace {

// How fast the averages follow: a third of the way to each new figure, so a speed that
// drifts is followed within a character or two while one odd element moves them little.
constexpr double kFollow = 0.3;
// A mark or space is learnt from as if it were no further than this factor from the
// average it moves: one odd element moves the averages by a step, never to itself.
constexpr double kLearnRange = 2.0;
// Marks and spaces shorter than this share of the set unit come from no fist sending near
// the set speed (the decoder follows a sender at half and twice it): bounces, a burst.
constexpr double kShortestLearnt = 0.4;

std::array<std::string_view, 256> patternsByCharacter() {
    std::array<std::string_view, 256> patterns{};
    for (std::size_t c = 0; c < patterns.size(); ++c) {
        const std::string_view code = morse::codeFor(static_cast<unsigned char>(c));
        if (code.find_first_not_of(".-") == std::string_view::npos) {
            patterns[c] = code;
        }
    }
    return patterns;
}

void follow(double& average, double sample, double rate = kFollow) {
    sample = std::clamp(sample, average / kLearnRange, average * kLearnRange);
    average += rate * (sample - average);
}

Time timeOf(double seconds) {
    return std::chrono::round<Time>(std::chrono::duration<double>(seconds));
}

} // namespace

// Capitals and plain ASCII come first in the byte order, so a pattern reads as the
// character a learner would type for it.
char characterOf(const std::string& pattern) {
    static const std::array<std::string_view, 256> patterns = patternsByCharacter();
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    return found == patterns.end() || pattern.empty()
               ? '*'
               : static_cast<char>(std::distance(patterns.begin(), found));
}

MorseDecoder::MorseDecoder(double wpm, Time debounce)
    : debounce_(seconds(debounce)), floor_(kShortestLearnt * seconds(unitAt(wpm))),
      unit_(seconds(unitAt(wpm))), dit_(unit_), dah_(3 * unit_), elementGap_(unit_) {}

// A dit and the space after it make two units whatever the weight, so the character and
// word gaps are placed from the element gap heard plus two and six units.
double MorseDecoder::characterThreshold() const {
    return elementGap_ + unit_;
}

double MorseDecoder::wordThreshold() const {
    return elementGap_ + 4 * unit_;
}

void MorseDecoder::add(const KeyEdge& edge) {
    if (edge.down == down_) {
        return;
    }
    down_ = edge.down;
    if (edge.down) {
        downAt_ = edge.time;
        return;
    }
    const double mark = seconds(edge.time - downAt_);
    if (mark < debounce_) {
        return; // bounce: the space before it runs on
    }
    std::optional<double> gap;
    if (upAt_) {
        gap = seconds(downAt_ - *upAt_);
    }
    readMark(mark, gap);
    upAt_ = edge.time;
}

void MorseDecoder::readMark(double mark, std::optional<double> gap) {
    ReadMark read;
    read.markSeconds = mark;
    read.gapBeforeSeconds = gap;
    read.down = downAt_;
    if (gap) {
        read.gapBefore = readGap(*gap);
    }
    // A gap long enough that poll() has ended the character already.
    if (read.gapBefore != ReadMark::Gap::Element && !pattern_.empty()) {
        endCharacter();
    }
    if (read.gapBefore == ReadMark::Gap::Word && wordSpaceDue_) {
        addWordSpace(downAt_);
    }
    wordSpaceDue_ = false;
    read.dah = mark > std::sqrt(dit_ * dah_);
    learnMark(mark, read.dah);
    if (pattern_.empty()) {
        patternStart_ = downAt_;
    }
    pattern_ += read.dah ? '-' : '.';
    read.character = text_.size();
    marks_.push_back(read);
}

ReadMark::Gap MorseDecoder::readGap(double gap) {
    const bool learnt = gap >= floor_;
    if (gap < characterThreshold()) {
        if (learnt) {
            follow(elementGap_, gap);
            follow(unit_, (dit_ + gap) / 2);
        }
        return ReadMark::Gap::Element;
    }
    if (gap < wordThreshold()) {
        follow(unit_, (gap - elementGap_) / 2, kFollow / 2);
        return ReadMark::Gap::Character;
    }
    follow(unit_, (gap - elementGap_) / 6, kFollow / 2);
    return ReadMark::Gap::Word;
}

// Each kind of mark also pulls the other along at a third of the rate, so a speed change
// heard in dits alone moves the dahs' average too; the ratio stays within what a fist can
// make of it.
void MorseDecoder::learnMark(double mark, bool dah) {
    if (mark < floor_) {
        return;
    }
    if (dah) {
        mark = std::min(mark, kLearnRange * dah_); // a key held down is no longer dah
        follow(dah_, mark);
        follow(dit_, mark / 3, kFollow / 3);
    } else {
        follow(dit_, mark);
        follow(dah_, mark * 3, kFollow / 3);
        follow(unit_, (mark + elementGap_) / 2);
    }
    dah_ = std::clamp(dah_, 2 * dit_, 4.5 * dit_);
}

void MorseDecoder::endCharacter() {
    text_ += characterOf(pattern_);
    characters_.push_back({text_.back(), patternStart_, upAt_.value_or(patternStart_)});
    pattern_.clear();
    wordSpaceDue_ = true;
}

void MorseDecoder::addWordSpace(Time end) {
    const Time start = characters_.empty() ? end : characters_.back().end;
    text_ += ' ';
    characters_.push_back({' ', start, end});
}

std::string MorseDecoder::poll(Time now) {
    if (down_ || !upAt_) {
        return unreported();
    }
    const double gap = seconds(now - *upAt_);
    if (!pattern_.empty() && gap >= characterThreshold()) {
        endCharacter();
    }
    if (wordSpaceDue_ && gap >= wordThreshold()) {
        addWordSpace(*upAt_ + timeOf(wordThreshold()));
        wordSpaceDue_ = false;
    }
    return unreported();
}

std::string MorseDecoder::finish() {
    if (!pattern_.empty()) {
        endCharacter();
    }
    wordSpaceDue_ = false;
    return unreported();
}

// A mark after a gap that nobody polled ends the character before it too.
std::string MorseDecoder::unreported() {
    std::string fresh = text_.substr(reported_);
    reported_ = text_.size();
    return fresh;
}

} // namespace tonewick::sending

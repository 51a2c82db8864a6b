#include "course/recognition_drill.h"

#include "copy/capital.h"
#include "course/seeded_draw.h"

#include <algorithm>

namespace tonewick::course {

double badnessAfterRight(double badness) {
    return badness > kLowestShrinking ? badness * kRightFactor : badness;
}

double badnessAfterMiss(double badness) {
    return std::min(kHighestBadness, badness + kMissPenalty);
}

Milliseconds reactionTime(std::chrono::steady_clock::time_point soundEnded,
                          std::chrono::steady_clock::time_point key) {
    return std::chrono::round<Milliseconds>(key - soundEnded);
}

RecognitionDrill::RecognitionDrill(std::string characters, std::uint64_t seed, Milliseconds window)
    : characters_(std::move(characters)), engine_(seed), window_(window) {
    for (const char character : characters_) {
        badness_[character] = kStartBadness;
    }
}

char RecognitionDrill::draw() {
    if (characters_.empty()) {
        return current_ = 0;
    }
    std::vector<double> weights;
    for (const char character : characters_) {
        const double b = badness_.at(character);
        weights.push_back(b * b);
    }
    current_ = characters_[weightedIndex(engine_, cumulativeWeights(weights))];
    firstTry_ = true;
    return current_;
}

Next RecognitionDrill::answer(char typed, Milliseconds reaction) {
    typed = copy::toCapital(typed);
    const bool right = typed == current_;
    if (!firstTry_) {
        return right ? Next::NextCharacter : Next::Ignore;
    }
    if (right && reaction <= window_) {
        firstTry_ = false;
        answers_.push_back({current_, typed, reaction, true});
        badness_[current_] = badnessAfterRight(badness_[current_]);
        return Next::NextCharacter;
    }
    return miss(typed, reaction);
}

Next RecognitionDrill::timedOut() {
    return firstTry_ ? miss(0, std::nullopt) : Next::Ignore;
}

Next RecognitionDrill::miss(char typed, std::optional<Milliseconds> reaction) {
    firstTry_ = false;
    answers_.push_back({current_, typed, reaction, false});
    badness_[current_] = badnessAfterMiss(badness_[current_]);
    return Next::Repeat;
}

double RecognitionDrill::badness(char character) const {
    const auto found = badness_.find(character);
    return found == badness_.end() ? 0.0 : found->second;
}

void RecognitionDrill::setBadness(char character, double badness) {
    if (badness_.contains(character)) {
        badness_[character] = badness;
    }
}

std::optional<Milliseconds> medianOf(std::vector<Milliseconds> times) {
    if (times.empty()) {
        return std::nullopt;
    }
    std::ranges::sort(times);
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

std::vector<RecognitionSummary> summarize(const std::vector<RecognitionAnswer>& answers) {
    std::map<char, std::vector<Milliseconds>> times;
    std::map<char, RecognitionSummary> byCharacter;
    for (const RecognitionAnswer& answer : answers) {
        RecognitionSummary& summary = byCharacter[answer.character];
        summary.character = answer.character;
        ++summary.answers;
        summary.inTime += answer.inTime ? 1 : 0;
        if (answer.reaction) {
            times[answer.character].push_back(*answer.reaction);
        }
    }
    std::vector<RecognitionSummary> summaries;
    for (auto& [character, summary] : byCharacter) {
        summary.medianReaction = medianOf(times[character]);
        summaries.push_back(summary);
    }
    // A character never keyed within its window is the slowest of all.
    std::ranges::stable_sort(summaries, [](const auto& a, const auto& b) {
        const auto key = [](const RecognitionSummary& s) {
            return s.medianReaction ? s.medianReaction->count() : Milliseconds::max().count();
        };
        return key(a) > key(b);
    });
    return summaries;
}

} // namespace tonewick::course

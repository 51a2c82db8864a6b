#include "course/group_generator.h"

#include "course/koch_course.h"
#include "morse/morse_encoder.h"
#include "morse/tone_units.h"

#include <algorithm>
#include <cmath>

namespace tonewick::course {

namespace {

double weightOf(const CharacterWeights& weights, char character) {
    const auto found = weights.find(character);
    if (found == weights.end()) {
        return 1.0;
    }
    // Not a positive number (zero, negative, NaN) draws never; too large a weight is capped
    // so that the running sum stays finite.
    return found->second > 0.0 ? std::min(found->second, 1e12) : 0.0;
}

std::vector<double> cumulative(const std::string& characters, const CharacterWeights& weights) {
    std::vector<double> sums;
    double sum = 0.0;
    for (const char character : characters) {
        sum += weightOf(weights, character);
        sums.push_back(sum);
    }
    if (sum <= 0.0) {
        for (std::size_t i = 0; i < sums.size(); ++i) {
            sums[i] = static_cast<double>(i + 1);
        }
    }
    return sums;
}

double secondsOfRun(const std::vector<std::string>& groups, const PlayingTime& playingTime) {
    return playingTime(joinGroups(groups));
}

} // namespace

CharacterWeights defaultWeights(std::string_view characters) {
    const int lesson = lessonOf(characters);
    CharacterWeights weights;
    if (lesson == 0) {
        return weights;
    }
    for (const char character : newCharacters(lesson)) {
        weights[character] = 2.0;
    }
    return weights;
}

GroupGenerator::GroupGenerator(std::string_view characters, const CharacterWeights& weights,
                               std::uint64_t seed)
    : engine_(seed), characters_(characters), cumulativeWeights_(cumulative(characters_, weights)) {
}

double GroupGenerator::nextUnit() {
    // 53 random bits: the same number on every standard library, unlike its distributions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

char GroupGenerator::nextCharacter() {
    if (characters_.empty()) {
        return 0;
    }
    const double point = nextUnit() * cumulativeWeights_.back();
    const auto found =
        std::upper_bound(cumulativeWeights_.begin(), cumulativeWeights_.end(), point);
    const auto index = std::min(static_cast<std::size_t>(found - cumulativeWeights_.begin()),
                                characters_.size() - 1);
    return characters_[index];
}

int GroupGenerator::nextLength(GroupLength length) {
    const int shortest = std::clamp(length.shortest, kShortestGroup, kLongestGroup);
    const int longest = std::clamp(length.longest, shortest, kLongestGroup);
    const int choices = longest - shortest + 1;
    return shortest + std::min(static_cast<int>(nextUnit() * choices), choices - 1);
}

std::string GroupGenerator::nextGroup(GroupLength length) {
    std::string group;
    if (characters_.empty()) {
        return group;
    }
    const int characterCount = nextLength(length);
    for (int i = 0; i < characterCount; ++i) {
        group.push_back(nextCharacter());
    }
    return group;
}

PlayingTime scriptPlayingTime(double tickMs, const morse::GapSpacing& spacing) {
    return [tickMs, spacing](std::string_view text) {
        return static_cast<double>(morse::scriptTicks(morse::encodeTextToScript(text, spacing))) *
               tickMs / 1000.0;
    };
}

std::string joinGroups(const std::vector<std::string>& groups) {
    std::string text;
    for (const std::string& group : groups) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += group;
    }
    return text;
}

std::vector<std::string> drawRun(GroupGenerator& generator, GroupLength length, double seconds,
                                 const PlayingTime& playingTime) {
    std::vector<std::string> groups{generator.nextGroup(length)};
    if (generator.characters().empty()) {
        return {};
    }
    // A group and its word space played alone take about what they add to the run; the
    // estimate saves encoding the whole run again for every group.
    double estimate = playingTime(groups.back());
    while (estimate < seconds) {
        groups.push_back(generator.nextGroup(length));
        estimate += playingTime(" " + groups.back()) - playingTime("");
    }
    double exact = secondsOfRun(groups, playingTime);
    while (exact < seconds) {
        groups.push_back(generator.nextGroup(length));
        exact = secondsOfRun(groups, playingTime);
    }
    while (groups.size() > 1) {
        const std::vector<std::string> shorter(groups.begin(), groups.end() - 1);
        const double shorterSeconds = secondsOfRun(shorter, playingTime);
        if (std::abs(shorterSeconds - seconds) >= std::abs(exact - seconds)) {
            break;
        }
        groups.pop_back();
        exact = shorterSeconds;
    }
    return groups;
}

} // namespace tonewick::course

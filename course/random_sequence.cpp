#include "course/random_sequence.h"

#include <string_view>

namespace tonewick::drills {

namespace {

constexpr std::uint32_t kMultiplier = 134775813;
constexpr double kTwoTo32 = 4294967296.0;

} // namespace

std::uint32_t clockSeed(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    // The system clock counts UTC without leap seconds, so the time of day is the
    // remainder of a whole number of days.
    const auto sinceMidnight = floor<milliseconds>(now) - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

RandomSequence::RandomSequence(std::uint32_t seed)
    : seed_(seed), clock_([] { return std::chrono::system_clock::now(); }) {}

void RandomSequence::setClock(Clock clock) {
    clock_ = std::move(clock);
}

void RandomSequence::reseedFromClock() {
    seed_ = clockSeed(clock_());
}

std::uint32_t RandomSequence::draw(std::uint32_t range) {
    seed_ = seed_ * kMultiplier + 1; // unsigned: wraps modulo 2^32
    return static_cast<std::uint32_t>((std::uint64_t{seed_} * range) >> 32);
}

char RandomSequence::nextCharacter() {
    const std::uint32_t r = draw(static_cast<std::uint32_t>(class_.poolCount));
    return randomPool[static_cast<std::size_t>(class_.poolStart) + r];
}

std::string RandomSequence::generate(int length) {
    std::string sequence;
    for (int i = 0; i < length; ++i) {
        sequence.push_back(nextCharacter());
    }
    return sequence;
}

char RandomSequence::nextWeightedCharacter(const CharacterWeights& weights) {
    const std::string_view pool = randomPool.substr(static_cast<std::size_t>(class_.poolStart),
                                                    static_cast<std::size_t>(class_.poolCount));
    seed_ = seed_ * kMultiplier + 1;
    if (pool.empty()) {
        return '\0';
    }
    // seed / 2^32 x the weights' sum is exact for whole weights, so equal weights pick the
    // character the plain draw picks.
    return pool[callsigns::indexAt(callsigns::cumulativeWeights(pool, weights), seed_ / kTwoTo32)];
}

std::string RandomSequence::generateWeighted(int length, const CharacterWeights& weights) {
    std::string sequence;
    for (int i = 0; i < length; ++i) {
        sequence.push_back(nextWeightedCharacter(weights));
    }
    return sequence;
}

} // namespace tonewick::drills

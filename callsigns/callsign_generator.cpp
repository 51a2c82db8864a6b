#include "callsigns/callsign_generator.h"

#include "callsigns/seeded_draw.h"

#include <array>

namespace tonewick::callsigns {

namespace {

// Weights in rough shares of calls heard in a contest's log; the single-letter US prefixes
// and the German, Italian and Russian ones come up most.
constexpr std::array<PrefixWeight, 60> kPrefixes = {{
    {"K", 12.0}, {"W", 12.0}, {"N", 6.0},  {"AA", 1.0}, {"AB", 1.0}, {"AC", 1.0}, {"AD", 1.0},
    {"AE", 1.0}, {"AF", 1.0}, {"AG", 1.0}, {"AI", 1.0}, {"KA", 1.0}, {"KB", 1.0}, {"KC", 1.0},
    {"KD", 1.0}, {"KE", 1.0}, {"KF", 1.0}, {"KG", 1.0}, {"KI", 1.0}, {"KJ", 1.0}, {"KK", 1.0},
    {"WA", 1.0}, {"WB", 1.0}, {"WD", 1.0}, {"VE", 3.0}, {"VA", 1.0}, {"G", 4.0},  {"M", 4.0},
    {"DL", 8.0}, {"DJ", 2.0}, {"DK", 2.0}, {"F", 4.0},  {"I", 3.0},  {"IK", 2.0}, {"IZ", 2.0},
    {"EA", 4.0}, {"PA", 3.0}, {"ON", 3.0}, {"OK", 3.0}, {"OM", 1.0}, {"SP", 4.0}, {"OH", 3.0},
    {"SM", 3.0}, {"LA", 2.0}, {"OZ", 2.0}, {"UA", 5.0}, {"RA", 2.0}, {"UR", 2.0}, {"JA", 5.0},
    {"JH", 1.0}, {"VK", 2.0}, {"ZL", 1.0}, {"HA", 2.0}, {"YO", 2.0}, {"LZ", 2.0}, {"OE", 2.0},
    {"HB", 2.0}, {"EI", 1.0}, {"CT", 1.0}, {"PY", 2.0},
}};

// Suffixes of one, two and three letters.
constexpr std::array kSuffixLengthWeights = {0.15, 0.35, 0.5};
constexpr std::size_t kShortestSuffix = 1;
// A generated call space of millions makes a repeat rare; this bounds the retries.
constexpr int kRetries = 1000;

std::vector<double> prefixWeights() {
    std::vector<double> weights;
    for (const PrefixWeight& prefix : kPrefixes) {
        weights.push_back(prefix.weight);
    }
    return cumulativeWeights(weights);
}

} // namespace

std::span<const PrefixWeight> commonPrefixes() {
    return kPrefixes;
}

CallsignGenerator::CallsignGenerator(std::uint64_t seed, CallsignStyle style)
    : engine_(seed), style_(style), cumulative_(prefixWeights()),
      suffixLengths_(cumulativeWeights(kSuffixLengthWeights)) {}

std::string_view CallsignGenerator::drawPrefix() {
    return kPrefixes[weightedIndex(engine_, cumulative_)].prefix;
}

std::string CallsignGenerator::draw() {
    std::string call(drawPrefix());
    call.push_back(static_cast<char>('0' + uniformIndex(engine_, 10)));
    const auto suffixLength = kShortestSuffix + weightedIndex(engine_, suffixLengths_);
    for (std::size_t i = 0; i < suffixLength; ++i) {
        call.push_back(static_cast<char>('A' + uniformIndex(engine_, 26)));
    }
    if (unitDraw(engine_) < style_.portableShare) {
        call += kPortableEndings[uniformIndex(engine_, std::size(kPortableEndings))];
    }
    return call;
}

std::string CallsignGenerator::next() {
    std::string call = draw();
    for (int retry = 0; retry < kRetries && drawn_.contains(call); ++retry) {
        call = draw();
    }
    drawn_.insert(call);
    return call;
}

std::vector<std::string> CallsignGenerator::attempt(int count) {
    startAttempt();
    std::vector<std::string> calls;
    for (int i = 0; i < count; ++i) {
        calls.push_back(next());
    }
    return calls;
}

} // namespace tonewick::callsigns

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tonewick::callsigns {

/// @brief A callsign prefix and how often it is heard, relative to the others.
struct PrefixWeight {
    std::string_view prefix;
    double weight;
};

/// @brief The prefixes generated callsigns begin with, weighted by how often each is heard on
/// the bands: the United States' one- and two-letter prefixes most, then Europe, Japan,
/// Canada and the rest. Letters only, so the call's digit follows the prefix.
std::span<const PrefixWeight> commonPrefixes();

/// @brief The endings a portable or mobile station signs with.
inline constexpr std::string_view kPortableEndings[] = {"/P", "/M", "/QRP"};

/// @brief How often generated calls sign portable or mobile.
struct CallsignStyle {
    double portableShare = 0.08; ///< the share of calls with a portable ending
};

/// @brief Draws callsigns that look like real ones: a prefix (commonPrefixes(), by weight), a
/// digit, a suffix of one to three letters, and now and then a portable ending. The draws
/// depend on the seed alone. The sprint, the pile-up's callers and the band's other stations
/// (a style without portable endings) draw their calls here; a generator is cheap to make, so
/// a thread that needs calls makes one of its own.
class CallsignGenerator {
public:
    explicit CallsignGenerator(std::uint64_t seed, CallsignStyle style = {});

    /// @brief One callsign, never one drawn before since the last startAttempt().
    std::string next();
    /// @brief @p count callsigns of a new attempt, none twice.
    std::vector<std::string> attempt(int count);
    /// @brief Forgets the calls drawn so far: a new attempt may draw them again.
    void startAttempt() { drawn_.clear(); }

private:
    std::string draw();
    std::string_view drawPrefix();

    std::mt19937_64 engine_;
    CallsignStyle style_;
    std::vector<double> cumulative_;
    std::vector<double> suffixLengths_;
    std::unordered_set<std::string> drawn_;
};

} // namespace tonewick::callsigns

#include "envelope_decoder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tonewick::analysis {
namespace {

// The table written out here, apart from the program's own, so that a fault in that one
// shows as a wrong character instead of being read back the same wrong way.
const std::map<std::string, char>& codes() {
    static const std::map<std::string, char> table{
        {".-", 'A'},    {"-...", 'B'},  {"-.-.", 'C'},   {"-..", 'D'},    {".", 'E'},
        {"..-.", 'F'},  {"--.", 'G'},   {"....", 'H'},   {"..", 'I'},     {".---", 'J'},
        {"-.-", 'K'},   {".-..", 'L'},  {"--", 'M'},     {"-.", 'N'},     {"---", 'O'},
        {".--.", 'P'},  {"--.-", 'Q'},  {".-.", 'R'},    {"...", 'S'},    {"-", 'T'},
        {"..-", 'U'},   {"...-", 'V'},  {".--", 'W'},    {"-..-", 'X'},   {"-.--", 'Y'},
        {"--..", 'Z'},  {"-----", '0'}, {".----", '1'},  {"..---", '2'},  {"...--", '3'},
        {"....-", '4'}, {".....", '5'}, {"-....", '6'},  {"--...", '7'},  {"---..", '8'},
        {"----.", '9'}, {"-..-.", '/'}, {"..--..", '?'}, {".-.-.-", '.'}, {"--..--", ','},
        {"-...-", '='},
    };
    return table;
}

std::vector<float> envelope(std::span<const float> samples, double sampleRate) {
    const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate / 200.0));
    std::vector<float> smoothed(samples.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::abs(samples[i]);
        if (i >= window) {
            sum -= std::abs(samples[i - window]);
        }
        smoothed[i] = static_cast<float>(sum / double(window));
    }
    return smoothed;
}

struct Stretch {
    bool mark;
    std::size_t length;
};

std::vector<Stretch> stretches(const std::vector<float>& level) {
    const float threshold = 0.5F * *std::max_element(level.begin(), level.end());
    std::vector<Stretch> found;
    for (const float value : level) {
        const bool mark = value > threshold;
        if (found.empty() || found.back().mark != mark) {
            found.push_back({mark, 0});
        }
        ++found.back().length;
    }
    // Silence before the first mark and after the last says nothing.
    while (!found.empty() && !found.front().mark) {
        found.erase(found.begin());
    }
    while (!found.empty() && !found.back().mark) {
        found.pop_back();
    }
    return found;
}

char characterOf(const std::string& code) {
    const auto found = codes().find(code);
    return found != codes().end() ? found->second : '#';
}

} // namespace

std::string decodeKeyedTone(std::span<const float> samples, double sampleRate) {
    if (samples.empty()) {
        return {};
    }
    const std::vector<Stretch> parts = stretches(envelope(samples, sampleRate));
    std::size_t dit = 0;
    for (const Stretch& part : parts) {
        if (dit == 0 || part.length < dit) {
            dit = part.length;
        }
    }
    // Longer gaps (Farnsworth spacing) keep a word's gap some 7 : 3 to a character's.
    std::size_t characterGap = 0;
    for (const Stretch& part : parts) {
        if (!part.mark && part.length >= 2 * dit &&
            (characterGap == 0 || part.length < characterGap)) {
            characterGap = part.length;
        }
    }
    std::string text;
    std::string code;
    for (const Stretch& part : parts) {
        if (part.mark) {
            code += part.length < 2 * dit ? '.' : '-';
        } else if (part.length >= 2 * dit) {
            text += characterOf(code);
            code.clear();
            if (double(part.length) >= 1.8 * double(characterGap)) {
                text += ' ';
            }
        }
    }
    return code.empty() ? text : text + characterOf(code);
}

} // namespace tonewick::analysis

#include "support/midi_channel_text.h"

#include "morse/morse_table.h"

#include <algorithm>
#include <map>

namespace tonewick::testing {

namespace {

struct Edge {
    bool down;
    std::int64_t frame;
};

std::string characterOf(const std::string& code) {
    static const std::map<std::string, char> characters = [] {
        std::map<std::string, char> table;
        for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?=.,")) {
            table[std::string(morse::codeFor(static_cast<unsigned char>(c)))] = c;
        }
        return table;
    }();
    const auto found = characters.find(code);
    return found != characters.end() ? std::string(1, found->second) : "#";
}

std::string readEdges(const std::vector<Edge>& edges) {
    std::int64_t unit = INT64_MAX;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i].down && !edges[i + 1].down) {
            unit = std::min(unit, edges[i + 1].frame - edges[i].frame);
        }
    }
    std::string text;
    std::string code;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double units = double(edges[i + 1].frame - edges[i].frame) / double(unit);
        if (edges[i].down) {
            code += units < 2.0 ? '.' : '-';
        } else if (units >= 2.0) {
            text += characterOf(code) + (units >= 5.0 ? " " : "");
            code.clear();
        }
    }
    return code.empty() ? text : text + characterOf(code);
}

} // namespace

std::vector<HeardTransmission> readChannels(const std::vector<ReceivedEvent>& events,
                                            std::size_t from, double frameRate,
                                            double splitSeconds) {
    if (from >= events.size()) {
        return {};
    }
    const std::uint32_t origin = events[from].frame;
    std::map<int, std::vector<Edge>> channels;
    for (std::size_t i = from; i < events.size(); ++i) {
        const auto& bytes = events[i].bytes;
        const int kind = bytes.empty() ? 0 : bytes[0] & 0xF0;
        if (bytes.size() != 3 || (kind != 0x90 && kind != 0x80)) {
            continue;
        }
        const bool down = kind == 0x90 && bytes[2] != 0;
        const std::int64_t frame = static_cast<std::int32_t>(events[i].frame - origin);
        auto& edges = channels[(bytes[0] & 0x0F) + 1];
        if (edges.empty() ? down : edges.back().down != down) {
            edges.push_back({down, frame});
        }
    }
    std::vector<HeardTransmission> heard;
    const auto split = static_cast<std::int64_t>(splitSeconds * frameRate);
    for (const auto& [channel, edges] : channels) {
        std::size_t first = 0;
        for (std::size_t i = 1; i <= edges.size(); ++i) {
            const bool ends = i == edges.size() || (edges[i].down && i > 0 &&
                                                    edges[i].frame - edges[i - 1].frame >= split);
            if (ends) {
                const std::vector<Edge> part(edges.begin() + first, edges.begin() + i);
                if (part.size() >= 2) {
                    heard.push_back(
                        {channel, readEdges(part), part.front().frame, part.back().frame});
                }
                first = i;
            }
        }
    }
    std::ranges::sort(heard, {}, &HeardTransmission::start);
    return heard;
}

} // namespace tonewick::testing

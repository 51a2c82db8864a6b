#pragma once

#include "morse/morse_table.h"
#include "playback/midi_output.h"
#include "playback/recording_output.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the notes a recording output was sent back as text: a tone of fewer than four ticks is
// a dit, a silence of fewer than four ticks parts two elements, of fewer than fourteen two
// characters, and a longer one two words (the encoder's gaps are 2, 6 and 22 ticks). A code
// that is no character of @p alphabet reads as "#".
class NoteDecoder {
public:
    NoteDecoder(int tickMs, std::string_view alphabet) : tickMs_(tickMs) {
        for (const char character : alphabet) {
            characters_[tonewick::morse::codeFor(static_cast<unsigned char>(character))] =
                character;
        }
    }

    std::string decode(const std::vector<tonewick::playback::RecordedMessage>& messages) const {
        using tonewick::playback::midi::kNoteOff;
        using tonewick::playback::midi::kNoteOn;
        std::string text;
        std::string code;
        std::optional<std::chrono::steady_clock::time_point> lastEdge;
        for (const auto& message : messages) {
            if (message.message != kNoteOn && message.message != kNoteOff) {
                continue;
            }
            const double ticks =
                lastEdge ? std::chrono::duration<double, std::milli>(message.sentAt - *lastEdge)
                                   .count() /
                               tickMs_
                         : 0.0;
            if (message.message == kNoteOff) {
                code += ticks < 4 ? '.' : '-';
            } else if (lastEdge && ticks >= 4) {
                text += character(code) + std::string(ticks >= 14 ? " " : "");
                code.clear();
            }
            lastEdge = message.sentAt;
        }
        return code.empty() ? text : text + character(code);
    }

private:
    std::string character(const std::string& code) const {
        const auto found = characters_.find(code);
        return found != characters_.end() ? std::string(1, found->second) : "#";
    }

    int tickMs_;
    std::map<std::string, char> characters_;
};

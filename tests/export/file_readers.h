#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tonewick::testing {

/// An audio file as libsndfile reads it back.
struct AudioFile {
    int sampleRate = 0;
    int channels = 0;
    int format = 0;           ///< libsndfile's major format and subtype
    std::vector<float> left;  ///< the first channel
    std::vector<float> right; ///< the second channel, when there is one
    std::string title;        ///< the tags libsndfile reads back
    std::string comment;
};

/// Reads every frame of @p path; throws std::runtime_error when libsndfile cannot.
AudioFile readAudioFile(const std::string& path);

/// One event of a MIDI track: its absolute time in MIDI ticks and its bytes (status first;
/// a meta event as FF, type, data).
struct MidiEvent {
    std::uint64_t time = 0;
    std::vector<std::uint8_t> bytes;

    bool operator==(const MidiEvent&) const = default;
};

/// For test failure messages: "time: bytes in hex".
void PrintTo(const MidiEvent& event, std::ostream* out);

/// A Standard MIDI File, parsed strictly: chunk lengths must add up, running status is
/// followed, and each track must end with its End of Track.
struct MidiFile {
    int format = -1;
    int trackCount = 0;
    int division = 0;
    std::vector<std::vector<MidiEvent>> tracks;
};

/// Parses @p path; throws std::runtime_error on anything malformed.
MidiFile readMidiFile(const std::string& path);

} // namespace tonewick::testing

#include "file_readers.h"

#include <sndfile.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tonewick::testing {

AudioFile readAudioFile(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        throw std::runtime_error("libsndfile cannot read " + path + ": " + sf_strerror(nullptr));
    }
    const auto tag = [file](int kind) {
        const char* text = sf_get_string(file, kind);
        return std::string(text != nullptr ? text : "");
    };
    AudioFile audio{info.samplerate,   info.channels,      info.format, {}, {},
                    tag(SF_STR_TITLE), tag(SF_STR_COMMENT)};
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    if (read != info.frames) {
        throw std::runtime_error("short read of " + path);
    }
    for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels)) {
        audio.left.push_back(frames[i]);
        if (info.channels > 1) {
            audio.right.push_back(frames[i + 1]);
        }
    }
    return audio;
}

void PrintTo(const MidiEvent& event, std::ostream* out) {
    *out << event.time << ":" << std::hex;
    for (const std::uint8_t byte : event.bytes) {
        *out << " " << static_cast<int>(byte);
    }
    *out << std::dec;
}

namespace {

class ByteReader {
public:
    explicit ByteReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    std::uint8_t byte() {
        if (atEnd()) {
            throw std::runtime_error("MIDI data ends early");
        }
        return bytes_[at_++];
    }
    std::uint32_t bigEndian(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            value = (value << 8U) | byte();
        }
        return value;
    }
    std::uint64_t variableLength() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint8_t next = byte();
            value = (value << 7U) | (next & 0x7FU);
            if ((next & 0x80U) == 0) {
                return value;
            }
        }
        throw std::runtime_error("variable-length number too long");
    }
    std::string tag() {
        std::string text;
        for (int i = 0; i < 4; ++i) {
            text.push_back(static_cast<char>(byte()));
        }
        return text;
    }
    ByteReader chunk(std::size_t length) {
        if (at_ + length > bytes_.size()) {
            throw std::runtime_error("chunk longer than the file");
        }
        ByteReader inner({bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length)});
        at_ += length;
        return inner;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::size_t dataBytes(std::uint8_t status) {
    const unsigned kind = status & 0xF0U;
    return kind == 0xC0U || kind == 0xD0U ? 1 : 2;
}

std::vector<MidiEvent> readTrack(ByteReader track) {
    std::vector<MidiEvent> events;
    std::uint64_t time = 0;
    std::uint8_t running = 0;
    while (!track.atEnd()) {
        if (!events.empty() && events.back().bytes == std::vector<std::uint8_t>{0xFF, 0x2F}) {
            throw std::runtime_error("events after End of Track");
        }
        time += track.variableLength();
        MidiEvent event{time, {}};
        std::uint8_t first = track.byte();
        if (first == 0xFF) {
            event.bytes = {first, track.byte()};
            const std::uint64_t length = track.variableLength();
            for (std::uint64_t i = 0; i < length; ++i) {
                event.bytes.push_back(track.byte());
            }
        } else {
            if (first < 0x80) {
                if (running == 0) {
                    throw std::runtime_error("running status without a status");
                }
                event.bytes = {running, first};
            } else {
                running = first;
                event.bytes = {first, track.byte()};
            }
            if (dataBytes(running) == 2) {
                event.bytes.push_back(track.byte());
            }
        }
        events.push_back(std::move(event));
    }
    if (events.empty() || events.back().bytes != std::vector<std::uint8_t>{0xFF, 0x2F}) {
        throw std::runtime_error("track without End of Track");
    }
    return events;
}

} // namespace

MidiFile readMidiFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    ByteReader file({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    if (file.tag() != "MThd" || file.bigEndian(4) != 6) {
        throw std::runtime_error("no MIDI header");
    }
    MidiFile midi;
    midi.format = static_cast<int>(file.bigEndian(2));
    midi.trackCount = static_cast<int>(file.bigEndian(2));
    midi.division = static_cast<int>(file.bigEndian(2));
    while (!file.atEnd()) {
        const std::string tag = file.tag();
        ByteReader chunk = file.chunk(file.bigEndian(4));
        if (tag == "MTrk") {
            midi.tracks.push_back(readTrack(std::move(chunk)));
        }
    }
    return midi;
}

} // namespace tonewick::testing

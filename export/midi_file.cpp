#include "export/midi_file.h"
#include "export/export_words.h"

#include "export/segment_voices.h"
#include "export/temp_output.h"
#include "playback/short_message.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <unistd.h>

namespace tonewick::exporter {
namespace {

constexpr std::size_t kFlushBytes = std::size_t{1} << 16;
constexpr std::int64_t kProgressSteps = 4096;

void appendBigEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
    }
}

void appendVariableLength(std::string& bytes, std::uint64_t value) {
    char groups[10];
    int count = 0;
    do {
        groups[count++] = static_cast<char>(value & 0x7FU);
        value >>= 7U;
    } while (value != 0);
    while (count > 1) {
        bytes.push_back(static_cast<char>(groups[--count] | 0x80));
    }
    bytes.push_back(groups[0]);
}

std::string headerChunk() {
    std::string bytes = "MThd";
    appendBigEndian(bytes, 6, 4);
    appendBigEndian(bytes, 0, 2); // format 0: one track holds everything
    appendBigEndian(bytes, 1, 2);
    appendBigEndian(bytes, kMidiDivision, 2);
    return bytes;
}

// The track's length is not known until its end: written as 0 here, patched at the end.
std::string trackStart() {
    std::string bytes = "MTrk";
    appendBigEndian(bytes, 0, 4);
    bytes += std::string("\x00\xFF\x51\x03", 4);
    appendBigEndian(bytes, kMidiMicrosecondsPerQuarter, 3);
    return bytes;
}

void appendMetaText(std::string& bytes, char type, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bytes += std::string("\x00\xFF", 2);
    bytes.push_back(type);
    appendVariableLength(bytes, static_cast<std::uint64_t>(utf8.size()));
    bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// The title names the track (meta event 3); the other tags go as text events (1).
std::string tagEvents(const ExportTags& tags) {
    std::string bytes;
    if (!tags.title.isEmpty()) {
        appendMetaText(bytes, '\x03', tags.title);
    }
    for (const QString* text : {&tags.artist, &tags.album, &tags.comment, &tags.date}) {
        if (!text->isEmpty()) {
            appendMetaText(bytes, '\x01', *text);
        }
    }
    return bytes;
}

class TrackWriter {
public:
    TrackWriter(TempOutput& output, const ExportTags& tags) : output_(output) {
        pending_ = headerChunk();
        trackOffset_ = static_cast<qint64>(pending_.size()) + 8;
        pending_ += trackStart();
        pending_ += tagEvents(tags);
    }

    void message(std::int64_t ms, std::uint32_t packed) {
        delta(ms);
        const playback::ShortMessageBytes message = playback::unpackShortMessage(packed);
        pending_.append(reinterpret_cast<const char*>(message.bytes.data()), message.size);
        if (pending_.size() >= kFlushBytes) {
            flush();
        }
    }

    void end(std::int64_t ms) {
        delta(ms);
        pending_ += std::string("\xFF\x2F\x00", 3);
        flush();
        std::string length;
        appendBigEndian(length, static_cast<std::uint32_t>(written_ - trackOffset_), 4);
        if (::pwrite(output_.descriptor(), length.data(), length.size(), trackOffset_ - 4) !=
            static_cast<ssize_t>(length.size())) {
            fail();
        }
    }

private:
    void delta(std::int64_t ms) {
        appendVariableLength(pending_, static_cast<std::uint64_t>(ms - lastMs_));
        lastMs_ = ms;
    }

    void flush() {
        output_.write(pending_.data(), pending_.size());
        written_ += static_cast<qint64>(pending_.size());
        pending_.clear();
    }

    [[noreturn]] void fail() {
        throw ExportError(cannotWriteText(output_.target(), systemErrorText(errno)));
    }

    TempOutput& output_;
    std::string pending_;
    qint64 written_ = 0;
    qint64 trackOffset_ = 0;
    std::int64_t lastMs_ = 0;
};

std::int64_t millisecondOf(std::int64_t sample) {
    return (sample * 1000 + kExportSampleRate / 2) / kExportSampleRate;
}

std::vector<ScriptVoice> scriptVoices(const ExportTimeline& timeline,
                                      const playback::SoundSettings& sound) {
    std::vector<ScriptVoice> voices;
    for (const TimelineSegment& segment : timeline.segments) {
        const auto* script = std::get_if<ScriptSegment>(&segment);
        if (script == nullptr) {
            throw ExportError(ExportWords::tr("A MIDI file holds only Morse played as notes: "
                                              "export stations and sound clips as audio"));
        }
        voices.emplace_back(*script, sound, 0);
    }
    return voices;
}

// The voice whose tick comes next; null when every script has ended.
ScriptVoice* nextVoice(std::vector<ScriptVoice>& voices) {
    ScriptVoice* next = nullptr;
    for (ScriptVoice& voice : voices) {
        if (voice.nextSample() != kNever && (!next || voice.nextSample() < next->nextSample())) {
            next = &voice;
        }
    }
    return next;
}

} // namespace

bool writeMidiFile(const QString& target, const ExportTimeline& timeline,
                   const ExportSettings& settings, const ExportProgress& progress) {
    std::vector<ScriptVoice> voices = scriptVoices(timeline, settings.sound);
    TempOutput output(target);
    TrackWriter track(output, settings.tags);
    for (const std::uint32_t message : playback::instrumentMessages(settings.sound)) {
        track.message(0, message);
    }
    const double total =
        static_cast<double>(std::max<std::int64_t>(1, timelineFrameCount(timeline)));
    std::int64_t last = 0;
    std::int64_t steps = 0;
    while (ScriptVoice* voice = nextVoice(voices)) {
        last = voice->nextSample();
        const playback::TickMessages sent = voice->step();
        for (std::size_t i = 0; i < sent.count; ++i) {
            track.message(millisecondOf(last), sent.messages[i]);
        }
        if (++steps % kProgressSteps == 0 && !progress(double(last) / total)) {
            return false; // the unfinished file goes with the temporary output
        }
    }
    track.end(millisecondOf(last));
    output.commit();
    return true;
}

} // namespace tonewick::exporter

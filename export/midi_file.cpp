#include "export/midi_file.h"

#include "export/temp_output.h"
#include "playback/script_timeline.h"
#include "playback/short_message.h"

#include <QSaveFile>

#include <cstdint>
#include <string>

namespace tonewick::exporter {
namespace {

constexpr std::size_t kFlushBytes = std::size_t{1} << 16;
constexpr std::int64_t kProgressTicks = 4096;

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

class TrackWriter {
public:
    TrackWriter(QSaveFile& file, const QString& target, int tickMs)
        : file_(file), target_(target), tickMs_(tickMs) {
        pending_ = headerChunk();
        trackOffset_ = static_cast<qint64>(pending_.size()) + 8;
        pending_ += trackStart();
    }

    void message(std::int64_t tick, std::uint32_t packed) {
        delta(tick);
        const playback::ShortMessageBytes message = playback::unpackShortMessage(packed);
        pending_.append(reinterpret_cast<const char*>(message.bytes.data()), message.size);
        if (pending_.size() >= kFlushBytes) {
            flush();
        }
    }

    void end(std::int64_t tick) {
        delta(tick);
        pending_ += std::string("\xFF\x2F\x00", 3);
        flush();
        std::string length;
        appendBigEndian(length, static_cast<std::uint32_t>(written_ - trackOffset_), 4);
        if (!file_.seek(trackOffset_ - 4)) {
            fail();
        }
        pending_ = length;
        flush();
    }

private:
    void delta(std::int64_t tick) {
        const std::int64_t ms = tick * tickMs_;
        appendVariableLength(pending_, static_cast<std::uint64_t>(ms - lastMs_));
        lastMs_ = ms;
    }

    void flush() {
        if (file_.write(pending_.data(), static_cast<qint64>(pending_.size())) !=
            static_cast<qint64>(pending_.size())) {
            fail();
        }
        written_ += static_cast<qint64>(pending_.size());
        pending_.clear();
    }

    [[noreturn]] void fail() { throw ExportError(cannotWriteText(target_, file_.errorString())); }

    QSaveFile& file_;
    const QString& target_;
    int tickMs_;
    std::string pending_;
    qint64 written_ = 0;
    qint64 trackOffset_ = 0;
    std::int64_t lastMs_ = 0;
};

} // namespace

bool writeMidiFile(const QString& target, std::string_view script, const ExportSettings& settings,
                   const ExportProgress& progress) {
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        throw ExportError(cannotWriteText(target, file.errorString()));
    }
    TrackWriter track(file, target, settings.tickMs);
    for (const std::uint32_t message : playback::instrumentMessages(settings.sound)) {
        track.message(0, message);
    }
    const double ticks = static_cast<double>(playback::scriptTickCount(script));
    playback::ScriptStepper stepper(script, settings.sound);
    while (!stepper.finished()) {
        const playback::TickMessages sent = stepper.step();
        for (std::size_t i = 0; i < sent.count; ++i) {
            track.message(stepper.tick(), sent.messages[i]);
        }
        if (stepper.tick() % kProgressTicks == 0 && !progress(double(stepper.tick()) / ticks)) {
            return false; // the unfinished file goes with the QSaveFile
        }
    }
    track.end(stepper.tick());
    if (!file.commit()) {
        throw ExportError(cannotWriteText(target, file.errorString()));
    }
    return true;
}

} // namespace tonewick::exporter

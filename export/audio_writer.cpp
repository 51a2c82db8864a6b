#include "export/audio_writer.h"
#include "export/export_words.h"

#include "export/export_settings.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace tonewick::exporter {
namespace {

constexpr int kChannels = 2;
// The longest frame of the codecs whose decoders may round the length: MP3's 1152 samples,
// Opus's 20 ms.
constexpr std::int64_t kCodecFrameSlack = 1152;

int sndfileFormat(ExportFormat format) {
    switch (format) {
    case ExportFormat::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case ExportFormat::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case ExportFormat::Mp3:
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case ExportFormat::Opus:
        return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    default:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
}

AudioWriter::Io& ioOf(void* data) {
    return *static_cast<AudioWriter::Io*>(data);
}

// libsndfile's I/O on our own descriptor, so that a failure keeps the system's reason.
sf_count_t fileLength(void* data) {
    struct stat status {};
    return ::fstat(ioOf(data).descriptor, &status) == 0 ? status.st_size : -1;
}

sf_count_t seekTo(sf_count_t offset, int whence, void* data) {
    return ::lseek(ioOf(data).descriptor, offset, whence);
}

sf_count_t tellPosition(void* data) {
    return ::lseek(ioOf(data).descriptor, 0, SEEK_CUR);
}

sf_count_t readInto(void* buffer, sf_count_t count, void* data) {
    sf_count_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(ioOf(data).descriptor, static_cast<char*>(buffer) + done,
                                   static_cast<std::size_t>(count - done));
        if (got <= 0 && !(got < 0 && errno == EINTR)) {
            break;
        }
        done += got > 0 ? got : 0;
    }
    return done;
}

sf_count_t writeFrom(const void* buffer, sf_count_t count, void* data) {
    AudioWriter::Io& io = ioOf(data);
    const int error =
        writeAll(io.descriptor, static_cast<const char*>(buffer), static_cast<std::size_t>(count));
    if (error != 0) {
        if (io.error == 0) {
            io.error = error;
        }
        return 0;
    }
    return count;
}

SF_VIRTUAL_IO descriptorIo() {
    return {&fileLength, &seekTo, &readInto, &writeFrom, &tellPosition};
}

void setTags(SNDFILE* file, const ExportTags& tags) {
    const std::pair<int, const QString*> strings[] = {
        {SF_STR_TITLE, &tags.title},     {SF_STR_ARTIST, &tags.artist}, {SF_STR_ALBUM, &tags.album},
        {SF_STR_COMMENT, &tags.comment}, {SF_STR_DATE, &tags.date},
    };
    for (const auto& [kind, text] : strings) {
        if (!text->isEmpty()) {
            // A format without a place for a tag leaves it out.
            (void)sf_set_string(file, kind, text->toUtf8().constData());
        }
    }
}

} // namespace

AudioWriter::AudioWriter(TempOutput& output, ExportFormat format, const ExportTags& tags)
    : output_(output), io_{output.descriptor(), 0} {
    SF_INFO info{};
    info.samplerate = kExportSampleRate;
    info.channels = kChannels;
    info.format = sndfileFormat(format);
    SF_VIRTUAL_IO io = descriptorIo();
    file_ = sf_open_virtual(&io, SFM_WRITE, &info, &io_);
    if (file_ == nullptr) {
        fail();
    }
    // Clipped rather than wrapped round, should a band peak above full scale.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    setTags(file_, tags);
}

AudioWriter::~AudioWriter() {
    if (file_ != nullptr) {
        sf_close(file_);
    }
}

void AudioWriter::write(const float* left, const float* right, int frames) {
    interleaved_.resize(static_cast<std::size_t>(frames) * kChannels);
    for (int i = 0; i < frames; ++i) {
        interleaved_[static_cast<std::size_t>(i) * 2] = left[i];
        interleaved_[static_cast<std::size_t>(i) * 2 + 1] = right[i];
    }
    if (sf_writef_float(file_, interleaved_.data(), frames) != frames || io_.error != 0) {
        fail();
    }
}

void AudioWriter::close() {
    const int result = sf_close(std::exchange(file_, nullptr));
    if (result != 0 || io_.error != 0) {
        fail();
    }
}

void AudioWriter::fail() {
    const QString reason =
        io_.error != 0 ? systemErrorText(io_.error) : QString::fromLocal8Bit(sf_strerror(file_));
    throw ExportError(cannotWriteText(output_.target(), reason));
}

// What is on disk is read back to see that it is whole.
void checkAudioWritten(const QString& path, const QString& target, ExportFormat format,
                       std::int64_t frames) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    const bool lossy = format == ExportFormat::Mp3 || format == ExportFormat::Opus;
    const std::int64_t slack = lossy ? kCodecFrameSlack : 0;
    const bool whole = file != nullptr && std::llabs(info.frames - frames) <= slack;
    if (file != nullptr) {
        sf_close(file);
    }
    if (!whole) {
        throw ExportError(cannotWriteText(target, ExportWords::tr("the file is incomplete")));
    }
}

} // namespace tonewick::exporter

#pragma once

#include "export/export_format.h"
#include "export/export_tags.h"
#include "export/temp_output.h"

#include <sndfile.h>

#include <cstdint>
#include <vector>

namespace tonewick::exporter {

/// @brief Writes 48 kHz stereo audio through libsndfile into an export's temporary file, in
/// any audio format, with its tags. A write that fails says why in the system's words ("No
/// space left on device"), whichever format is being written.
class AudioWriter {
public:
    /// @brief Throws ExportError when the file cannot be started.
    AudioWriter(TempOutput& output, ExportFormat format, const ExportTags& tags);
    ~AudioWriter();
    AudioWriter(const AudioWriter&) = delete;
    AudioWriter& operator=(const AudioWriter&) = delete;

    /// @brief Appends @p frames of @p left and @p right. Throws ExportError.
    void write(const float* left, const float* right, int frames);
    /// @brief Finishes the file (a compressed format writes its last data here). Throws
    /// ExportError.
    void close();

    /// @brief The descriptor and what went wrong with it: libsndfile's I/O goes through it.
    struct Io {
        int descriptor = -1;
        int error = 0; ///< the system's error number of the first failed call
    };

private:
    [[noreturn]] void fail();

    TempOutput& output_;
    Io io_;
    SNDFILE* file_ = nullptr;
    std::vector<float> interleaved_;
};

/// @brief Throws ExportError unless the audio file at @p path holds @p frames frames (within
/// one codec frame for MP3 and Opus, whose decoders may round the length): closing reports
/// no error from where a compressed format writes its last data.
void checkAudioWritten(const QString& path, const QString& target, ExportFormat format,
                       std::int64_t frames);

} // namespace tonewick::exporter

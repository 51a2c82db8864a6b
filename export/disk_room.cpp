#include "export/disk_room.h"
#include "export/export_words.h"

#include "export/export_settings.h"
#include "export/temp_output.h"
#include "l10n/loading_words.h"

#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace tonewick::exporter {
namespace {

// A WAV file's RIFF, format and data chunk headers.
constexpr std::uint64_t kWavHeaderBytes = 44;
constexpr std::uint64_t kBytesPerFrame = 2 * 2; // two channels of 16 bits
// A WAV file counts its length in 32 bits.
constexpr std::uint64_t kLargestWavBytes = 0xFFFFFFFFU;

} // namespace

std::optional<std::uint64_t> systemFreeDiskSpace(const QString& folder) {
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

std::optional<std::uint64_t> knownAudioFileSize(ExportFormat format, std::int64_t frames) {
    if (format != ExportFormat::Wav) {
        return std::nullopt;
    }
    return kWavHeaderBytes + static_cast<std::uint64_t>(frames) * kBytesPerFrame;
}

void checkWavSize(const QString& target, std::uint64_t bytes) {
    if (bytes <= kLargestWavBytes) {
        return;
    }
    throw ExportError(cannotWriteText(
        //: why a file cannot be written; %1 and %2 are mebibytes (MiB)
        target, ExportWords::tr("a WAV file holds at most %1 MiB and this one would take %2 MiB; "
                                "FLAC, Ogg, MP3 and Opus files hold more")
                    .arg(l10n::freeMebibytes(kLargestWavBytes), l10n::neededMebibytes(bytes))));
}

void checkDiskRoom(const QString& target, std::uint64_t bytes, const FreeDiskSpace& freeSpace) {
    const std::optional<std::uint64_t> free = freeSpace(QFileInfo(target).absolutePath());
    if (!free || bytes <= *free) {
        return;
    }
    throw ExportError(cannotWriteText(
        //: why a file cannot be written; %1 and %2 are mebibytes (MiB)
        target, ExportWords::tr("it would take %1 MiB and the disk has %2 MiB free")
                    .arg(l10n::neededMebibytes(bytes), l10n::freeMebibytes(*free))));
}

} // namespace tonewick::exporter

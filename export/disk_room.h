#pragma once

#include "export/export_format.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tonewick::exporter {

/// @brief The bytes a folder's disk has free for this user; nothing when it cannot tell.
using FreeDiskSpace = std::function<std::optional<std::uint64_t>(const QString& folder)>;

/// @brief What statvfs() says of @p folder's file system.
std::optional<std::uint64_t> systemFreeDiskSpace(const QString& folder);

/// @brief The size of an audio file of @p frames in @p format where it is known before it is
/// written (WAV); nothing for a compressed format, whose size shows only once written.
std::optional<std::uint64_t> knownAudioFileSize(ExportFormat format, std::int64_t frames);

/// @brief Throws ExportError, with both figures, when a WAV file of @p bytes is larger than
/// a WAV file's 32-bit length can say (4 GiB, about six hours).
void checkWavSize(const QString& target, std::uint64_t bytes);

/// @brief Throws ExportError, with both figures, when a file of @p bytes cannot fit on the
/// disk that holds @p target's folder.
void checkDiskRoom(const QString& target, std::uint64_t bytes,
                   const FreeDiskSpace& freeSpace = systemFreeDiskSpace);

} // namespace tonewick::exporter

#pragma once

#include <QList>
#include <QStorageInfo>
#include <QString>

/// @brief The drives the Load File window offers: on Linux the mounted volumes a user keeps
/// files on, on Windows the drive letters.
namespace tonewick::forms {

/// @brief True for a volume that holds the user's files: the root, a disk, a network share
/// or a memory-backed /tmp; false for the system's own mounts (anything under /proc, /sys,
/// /dev, /run or /boot, other memory file systems), program images and file bind mounts.
bool isUserVolume(const QStorageInfo& volume);

/// @brief The user's volumes, the root first, then by mount point.
QList<QStorageInfo> userVolumes();

/// @brief What the drive list shows for @p volume: its mount point (or drive), with its
/// label when it has one.
QString driveText(const QStorageInfo& volume);

} // namespace tonewick::forms

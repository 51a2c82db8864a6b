#include "forms/drive_list.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tonewick::forms {

namespace {

bool isNetworkShare(const QByteArray& fileSystemType) {
    static const QList<QByteArray> kNetworkTypes{"nfs",   "nfs4",       "cifs", "smb3",
                                                 "smbfs", "fuse.sshfs", "9p"};
    return kNetworkTypes.contains(fileSystemType);
}

bool isSystemFolder(const QString& rootPath) {
    static const QStringList kSystemFolders{"/proc", "/sys", "/dev", "/run", "/snap", "/boot"};
    if (rootPath.startsWith(QLatin1String("/run/media/"))) {
        return false; // where removable media are mounted on some systems
    }
    return std::any_of(kSystemFolders.begin(), kSystemFolders.end(), [&](const QString& folder) {
        return rootPath == folder || rootPath.startsWith(folder + QLatin1Char('/'));
    });
}

} // namespace

bool isUserVolume(const QStorageInfo& volume) {
    if (!volume.isValid() || !volume.isReady()) {
        return false;
    }
#ifdef Q_OS_WIN
    return true; // every drive letter
#else
    if (volume.isRoot()) {
        return true;
    }
    const QString rootPath = volume.rootPath();
    if (isSystemFolder(rootPath) || !QFileInfo(rootPath).isDir()) {
        return false;
    }
    const QByteArray type = volume.fileSystemType();
    // Memory file systems are the system's scratch space, but for /tmp, which users browse.
    if (type == "tmpfs") {
        return rootPath == QLatin1String("/tmp");
    }
    // Program images (snaps) are disks too, but hold nothing of the user's.
    return isNetworkShare(type) || (volume.device().startsWith("/dev/") && type != "squashfs");
#endif
}

QList<QStorageInfo> userVolumes() {
    QList<QStorageInfo> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool listed = std::any_of(volumes.begin(), volumes.end(), [&](const auto& other) {
            return other.rootPath() == volume.rootPath();
        });
        if (!listed && isUserVolume(volume)) {
            volumes.append(volume);
        }
    }
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        if (a.isRoot() != b.isRoot()) {
            return a.isRoot();
        }
        return a.rootPath() < b.rootPath();
    });
    return volumes;
}

QString driveText(const QStorageInfo& volume) {
    const QString place = QDir::toNativeSeparators(volume.rootPath());
    const QString label = volume.name();
    return label.isEmpty() ? place : QStringLiteral("%1  [%2]").arg(place, label);
}

} // namespace tonewick::forms

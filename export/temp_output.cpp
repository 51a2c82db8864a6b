#include "export/temp_output.h"

#include "export/export_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tonewick::exporter {
namespace {

constexpr int kNameAttempts = 100;

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString candidateName(const QFileInfo& target) {
    const quint32 suffix = QRandomGenerator::global()->generate();
    return target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.part").arg(target.fileName()).arg(suffix, 8, 16, QLatin1Char('0')));
}

// Created with the usual mode for new files, so that the umask applies as it does to any
// file the user saves.
QString createUniqueFile(const QString& target) {
    const QFileInfo info(target);
    int error = 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = candidateName(info);
        const int descriptor = ::open(QFile::encodeName(name).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            return name;
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    throw ExportError(cannotWriteText(target, systemErrorText(error)));
}

void flushToDisk(const QString& path, const QString& target) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        const int error = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        throw ExportError(cannotWriteText(target, systemErrorText(error)));
    }
    ::close(descriptor);
}

// Replacing a file keeps its permissions, as saving over it in place would.
void keepPermissionsOf(const QString& target, const QString& path) {
    struct stat existing {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0) {
        ::chmod(QFile::encodeName(path).constData(), existing.st_mode & 07777);
    }
}

} // namespace

QString cannotWriteText(const QString& target, const QString& reason) {
    return QStringLiteral("Cannot write %1: %2").arg(target, reason);
}

TempOutput::TempOutput(const QString& target) : target_(target), path_(createUniqueFile(target)) {}

TempOutput::~TempOutput() {
    if (!committed_) {
        QFile::remove(path_);
    }
}

void TempOutput::commit() {
    flushToDisk(path_, target_);
    keepPermissionsOf(target_, path_);
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) !=
        0) {
        throw ExportError(cannotWriteText(target_, systemErrorText(errno)));
    }
    committed_ = true;
}

} // namespace tonewick::exporter

#include "export/temp_output.h"
#include "export/export_words.h"

#include "export/export_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tonewick::exporter {
namespace {

constexpr int kNameAttempts = 100;

QString candidateName(const QFileInfo& target) {
    const quint32 suffix = QRandomGenerator::global()->generate();
    return target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.part").arg(target.fileName()).arg(suffix, 8, 16, QLatin1Char('0')));
}

// Created with the usual mode for new files, so that the umask applies as it does to any
// file the user saves. Opened for reading too: a format may read back what it wrote.
std::pair<QString, int> createUniqueFile(const QString& target) {
    const QFileInfo info(target);
    int error = 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = candidateName(info);
        const int descriptor = ::open(QFile::encodeName(name).constData(),
                                      O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            return {name, descriptor};
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    throw ExportError(cannotWriteText(target, systemErrorText(error)));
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
    //: %1 is the file, %2 why it cannot be written
    return ExportWords::tr("Cannot write %1: %2").arg(target, reason);
}

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

int writeAll(int descriptor, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(descriptor, data + done, size - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

void TempOutput::write(const char* data, std::size_t size) const {
    if (const int error = writeAll(descriptor_, data, size); error != 0) {
        throw ExportError(cannotWriteText(target_, systemErrorText(error)));
    }
}

TempOutput::TempOutput(const QString& target) : target_(target) {
    std::tie(path_, descriptor_) = createUniqueFile(target);
}

TempOutput::~TempOutput() {
    closeFile();
    if (!committed_) {
        QFile::remove(path_);
    }
}

void TempOutput::closeFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

// A disk that fills may only say so when the data is flushed, or when the file is closed.
void TempOutput::commit() {
    if (descriptor_ < 0 || ::fsync(descriptor_) != 0 ||
        ::close(std::exchange(descriptor_, -1)) != 0) {
        throw ExportError(cannotWriteText(target_, systemErrorText(errno)));
    }
    keepPermissionsOf(target_, path_);
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) !=
        0) {
        throw ExportError(cannotWriteText(target_, systemErrorText(errno)));
    }
    committed_ = true;
}

} // namespace tonewick::exporter

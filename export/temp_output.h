#pragma once

#include <QString>

#include <cstddef>

namespace tonewick::exporter {

/// @brief A fresh, hidden file next to the one to be written, which takes the target's name
/// only when commit() succeeds; otherwise it is removed. So a failed or cancelled export
/// leaves nothing under the chosen name, and an older file of that name stays as it was.
class TempOutput {
public:
    /// @brief Creates the file in the target's folder. Throws ExportError when it cannot.
    explicit TempOutput(const QString& target);
    ~TempOutput();
    TempOutput(const TempOutput&) = delete;
    TempOutput& operator=(const TempOutput&) = delete;

    /// @brief The temporary file's path, to read back.
    const QString& path() const { return path_; }
    /// @brief The file, open for reading and writing until commit().
    int descriptor() const { return descriptor_; }
    /// @brief The name the file takes, for messages.
    const QString& target() const { return target_; }
    /// @brief Appends @p size bytes. Throws ExportError with the system's reason.
    void write(const char* data, std::size_t size) const;
    /// @brief Flushes the file to disk, closes it and renames it to the target. Throws
    /// ExportError with the system's reason.
    void commit();

private:
    void closeFile();

    QString target_;
    QString path_;
    int descriptor_ = -1;
    bool committed_ = false;
};

/// @brief "Cannot write NAME: REASON".
QString cannotWriteText(const QString& target, const QString& reason);

/// @brief The system's text for the error number @p error ("No space left on device").
QString systemErrorText(int error);

/// @brief Writes all @p size bytes to @p descriptor, again after an interruption or a part
/// write; returns 0, or the system's error number of the write that failed.
int writeAll(int descriptor, const char* data, std::size_t size);

} // namespace tonewick::exporter

#pragma once

#include <QString>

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

    /// @brief The temporary file's path, to write to.
    const QString& path() const { return path_; }
    /// @brief Flushes the file to disk and renames it to the target. Throws ExportError.
    void commit();

private:
    QString target_;
    QString path_;
    bool committed_ = false;
};

/// @brief "Cannot write NAME: REASON".
QString cannotWriteText(const QString& target, const QString& reason);

} // namespace tonewick::exporter

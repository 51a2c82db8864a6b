#pragma once

#include "support/temp_folder.h"

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace tonewick::test {

/// A real small disk: a tmpfs of its own mounted on a fresh temporary folder, unmounted when
/// it goes. Mounting needs the right to (root, or CAP_SYS_ADMIN); where it is refused,
/// mounted() is false and failure() says why, and a test falls back on FileSizeLimit.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = std::size_t{1} << 20);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& failure() const { return failure_; }
    const std::filesystem::path& path() const { return folder_.path(); }

    /// Takes every byte left with a file of its own: the next write that needs room fails
    /// with "No space left on device".
    void fill();
    /// Gives the room fill() took back.
    void makeRoom();
    /// Mounts the disk again read-only, or writable again.
    bool setReadOnly(bool readOnly);

private:
    TempFolder folder_;
    std::string options_;
    bool mounted_ = false;
    std::string failure_;
};

/// While one lives, this process writes no file past @p bytes (RLIMIT_FSIZE, with SIGXFSZ
/// ignored, so that the write fails with "File too large"): a full disk where none can be
/// mounted. The limit before it comes back when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

} // namespace tonewick::test

#pragma once

#include "support/temp_folder.h"

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tonewick::test {

/// While one lives, this process writes no file past @p bytes (RLIMIT_FSIZE, with SIGXFSZ
/// ignored, so that the write fails with "File too large"): a full disk where none can be
/// mounted. The limit before it comes back when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    /// Sets the same limit in the calling process: a child about to start.
    void apply() const;

private:
    std::size_t bytes_;
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

/// A real small disk, the one every full-disk test uses: a tmpfs of its own mounted on a fresh
/// temporary folder (or on a folder the test names), unmounted when it goes. It is mounted
/// where the test process stands, so every thread of the test and every program it starts
/// writes to it (a mount namespace of the test's own would hold only the thread that made
/// it: a record's or a window's thread would write past the disk). Mounting needs the right
/// to (root, or CAP_SYS_ADMIN); TONEWICK_TEST_NO_MOUNT set refuses it as a machine without
/// that right does. Where it is refused, mounted() is false and failure() says why: the test
/// skips, or stands a FileSizeLimit of the disk's size in for it (Fallback::FileSizeLimit).
class SmallDisk {
public:
    enum class Fallback { None, FileSizeLimit };

    explicit SmallDisk(std::size_t bytes = std::size_t{1} << 20, Fallback fallback = {});
    /// On @p folder, an empty folder that exists.
    SmallDisk(std::filesystem::path folder, std::size_t bytes, Fallback fallback = {});
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& failure() const { return failure_; }
    const std::filesystem::path& path() const { return path_; }

    /// Takes every byte left with a file of its own: the next write that needs room fails
    /// with "No space left on device".
    void fill();
    /// Gives the room fill() took back.
    void makeRoom();
    /// Mounts the disk again read-only, or writable again.
    bool setReadOnly(bool readOnly);

    /// The error number a write past the end gives: ENOSPC on the disk, EFBIG under the limit.
    int fullError() const;
    /// In a child about to start: the file-size limit where it stands in; nothing on the disk.
    void applyLimit() const;
    /// "a 512 KiB tmpfs" or "RLIMIT_FSIZE of 512 KiB", for the test's log.
    std::string description() const;

private:
    void mount(Fallback fallback);

    std::optional<TempFolder> own_;
    std::filesystem::path path_;
    std::size_t bytes_;
    std::string options_;
    bool mounted_ = false;
    std::string failure_;
    std::optional<FileSizeLimit> limit_;
};

} // namespace tonewick::test

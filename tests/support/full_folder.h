#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tonewick::test {

/// A folder that fills after @p bytes, for tests of a full disk. Where this process may
/// mount (root), the test process moves to a mount namespace of its own and a real tmpfs of
/// that size is mounted on the folder: writes fail with ENOSPC, for this process and the
/// programs it starts, and nothing outside sees the mount. Elsewhere the process's file-size
/// limit is set to that size instead (applyLimit(), also in a child): writes fail with
/// EFBIG. The test says which it used.
class FullFolder {
public:
    FullFolder(const std::filesystem::path& folder, std::uint64_t bytes);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool isTmpfs() const { return mounted_; }
    /// The error number a write past the end gives: ENOSPC on the tmpfs, EFBIG under the limit.
    int fullError() const;
    /// Under the file-size limit: sets it in the calling process (a child about to start);
    /// nothing on a tmpfs.
    void applyLimit() const;
    /// "a 512 KiB tmpfs" or "RLIMIT_FSIZE of 512 KiB", for the test's log.
    std::string description() const;

private:
    std::filesystem::path folder_;
    std::uint64_t bytes_;
    bool mounted_ = false;
    bool limited_ = false;
    std::uint64_t previousLimit_ = 0;
};

} // namespace tonewick::test

#include "support/full_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace tonewick::test {
namespace {

// A private mount namespace: what is mounted here stays in this process and its children.
// TONEWICK_TEST_NO_MOUNT set takes the file-size limit, as a machine without the right to
// mount does.
bool mountTmpfs(const std::filesystem::path& folder, std::uint64_t bytes) {
    if (std::getenv("TONEWICK_TEST_NO_MOUNT") != nullptr || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return false;
    }
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tonewick-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

} // namespace

FullFolder::FullFolder(const std::filesystem::path& folder, std::uint64_t bytes)
    : folder_(folder), bytes_(bytes) {
    mounted_ = mountTmpfs(folder, bytes);
    if (!mounted_) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        previousLimit_ = limit.rlim_cur;
        // Past the limit a write fails with EFBIG instead of the signal ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        applyLimit();
        limited_ = true;
    }
}

FullFolder::~FullFolder() {
    if (mounted_) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
    if (limited_) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = previousLimit_;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
}

int FullFolder::fullError() const {
    return mounted_ ? ENOSPC : EFBIG;
}

void FullFolder::applyLimit() const {
    if (mounted_) {
        return;
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes_;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::string FullFolder::description() const {
    const std::string size = std::to_string(bytes_ / 1024) + " KiB";
    return mounted_ ? "a " + size + " tmpfs" : "RLIMIT_FSIZE of " + size;
}

} // namespace tonewick::test

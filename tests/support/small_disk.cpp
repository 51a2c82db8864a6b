#include "support/small_disk.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/mount.h>

namespace tonewick::test {

namespace {

constexpr const char* kFiller = "filler";

} // namespace

FileSizeLimit::FileSizeLimit(std::size_t bytes) : bytes_(bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    apply();
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
}

void FileSizeLimit::apply() const {
    const rlimit limit{static_cast<rlim_t>(bytes_), before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

SmallDisk::SmallDisk(std::size_t bytes, Fallback fallback)
    : own_(std::in_place), path_(own_->path()), bytes_(bytes) {
    mount(fallback);
}

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes, Fallback fallback)
    : path_(std::move(folder)), bytes_(bytes) {
    mount(fallback);
}

void SmallDisk::mount(Fallback fallback) {
    options_ = "size=" + std::to_string(bytes_);
    if (std::getenv("TONEWICK_TEST_NO_MOUNT") != nullptr) {
        failure_ = "TONEWICK_TEST_NO_MOUNT is set: no tmpfs is mounted";
    } else if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options_.c_str()) !=
               0) {
        failure_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    } else {
        mounted_ = true;
        return;
    }
    if (fallback == Fallback::FileSizeLimit) {
        limit_.emplace(bytes_);
    }
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(path_.c_str(), MNT_DETACH);
    }
}

void SmallDisk::fill() {
    std::ofstream filler(path_ / kFiller, std::ios::binary | std::ios::app);
    const std::string block(4096, '\0');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
}

void SmallDisk::makeRoom() {
    std::error_code ignored;
    std::filesystem::remove(path_ / kFiller, ignored);
}

bool SmallDisk::setReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", flags, options_.c_str()) == 0;
}

int SmallDisk::fullError() const {
    return mounted_ ? ENOSPC : EFBIG;
}

void SmallDisk::applyLimit() const {
    if (limit_) {
        limit_->apply();
    }
}

std::string SmallDisk::description() const {
    const std::string size = std::to_string(bytes_ / 1024) + " KiB";
    return mounted_ ? "a " + size + " tmpfs" : "RLIMIT_FSIZE of " + size;
}

} // namespace tonewick::test

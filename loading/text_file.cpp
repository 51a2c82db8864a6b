#include "loading/text_file.h"

#include "loading/io_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tonewick::loading {

namespace {

[[noreturn]] void throwSystemError() {
    throw InOutError::fromErrno(errno);
}

int openWithoutBlocking(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        throw InOutError(io_error::kInvalidFilename);
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        throwSystemError();
    }
    return descriptor;
}

void makeReadsBlocking(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        throwSystemError();
    }
}

std::uint64_t regularFileSize(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) < 0) {
        throwSystemError();
    }
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(S_ISDIR(status.st_mode));
    }
    return static_cast<std::uint64_t>(status.st_size);
}

} // namespace

NotARegularFile::NotARegularFile(bool isFolder)
    : InOutError(io_error::kAccessDenied), isFolder_(isFolder) {}

TextFile::TextFile(const std::string& name) : descriptor_(openWithoutBlocking(name)) {
    try {
        size_ = regularFileSize(descriptor_);
        makeReadsBlocking(descriptor_);
    } catch (...) {
        ::close(descriptor_);
        throw;
    }
    // Advisory only, and only a courtesy: a file someone else holds locked is still read.
    ::flock(descriptor_, LOCK_SH | LOCK_NB);
}

TextFile::~TextFile() {
    ::close(descriptor_);
}

std::size_t TextFile::read(char* into, std::size_t capacity) {
    for (;;) {
        const ssize_t count = ::read(descriptor_, into, capacity);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            throwSystemError();
        }
    }
}

namespace {

// Reads into the room reserved for the file's size, so that a file that does not grow while
// it is read is never moved; a file that grows gets room a chunk at a time.
std::size_t readChunk(TextFile& file, std::string& text) {
    const std::size_t before = text.size();
    const std::size_t room = text.capacity() - before;
    const std::size_t wanted = room == 0 ? kReadChunkBytes : std::min(room, kReadChunkBytes);
    text.resize(before + wanted);
    const std::size_t count = file.read(text.data() + before, wanted);
    text.resize(before + count);
    return count;
}

// Cuts @p text at a 0x1A byte among its last @p count bytes; true when there was one.
bool cutAtTextEnd(std::string& text, std::size_t count) {
    const char* chunk = text.data() + (text.size() - count);
    const void* endByte = std::memchr(chunk, kTextEndByte, count);
    if (endByte == nullptr) {
        return false;
    }
    text.resize(static_cast<std::size_t>(static_cast<const char*>(endByte) - text.data()));
    return true;
}

} // namespace

std::optional<std::string> readFileText(const std::string& name, const ReadProgress& keepGoing) {
    TextFile file(name);
    std::string text;
    // One byte more than the size, so that the read that finds the end needs no new room.
    text.reserve(file.size() + 1);
    for (;;) {
        const std::size_t count = readChunk(file, text);
        if (count == 0 || cutAtTextEnd(text, count)) {
            return text;
        }
        if (!keepGoing(text.size(), file.size())) {
            return std::nullopt;
        }
    }
}

} // namespace tonewick::loading

#include "storage/write_probe.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace tonewick::storage {

namespace {

constexpr std::size_t kWriteChunk = 4096;

int writeAll(int descriptor, std::size_t bytes) {
    const std::vector<char> zeros(std::min(bytes, kWriteChunk), '\0');
    while (bytes > 0) {
        const ssize_t wrote = ::write(descriptor, zeros.data(), std::min(bytes, zeros.size()));
        if (wrote < 0 && errno != EINTR) {
            return errno;
        }
        bytes -= wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
    }
    // A disk that gives out only when the data reaches it says so here.
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

} // namespace

int writeProblem(const std::filesystem::path& folder, std::size_t bytes) {
    std::string name = (folder / ".tonewick-write-XXXXXX").string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        return errno;
    }
    const int problem = writeAll(descriptor, bytes);
    ::close(descriptor);
    ::unlink(name.c_str());
    return problem;
}

std::string systemErrorText(int systemError) {
    std::string text = std::generic_category().message(systemError);
    if (!text.empty()) {
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    }
    return text;
}

} // namespace tonewick::storage

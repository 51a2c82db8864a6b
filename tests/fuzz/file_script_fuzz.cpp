// Any bytes in a file give a script of tone and silent ticks and one end mark, never a crash.
// The bytes go through the real reader: they are written to an in-memory file, which is
// opened by name like any file the user picks.
#include "loading/file_script.h"
#include "morse/morse_encoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

class MemoryFile {
public:
    MemoryFile() : descriptor_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
        if (descriptor_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        name_ = "/proc/self/fd/" + std::to_string(descriptor_);
    }

    const std::string& holding(std::string_view bytes) {
        if (::ftruncate(descriptor_, 0) != 0 || ::pwrite(descriptor_, bytes.data(), bytes.size(),
                                                         0) != static_cast<ssize_t>(bytes.size())) {
            std::perror("writing the fuzz input");
            std::abort();
        }
        return name_;
    }

private:
    int descriptor_;
    std::string name_;
};

bool isPlainAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) < 0x80 && byte != '\x1A';
    });
}

// Every line break (CR LF, a lone LF, a lone CR) as CR LF, written the plain way.
std::string withCrLfLineBreaks(std::string_view bytes) {
    std::string lines;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\r' || bytes[at] == '\n') {
            lines += "\r\n";
            at += bytes.substr(at, 2) == "\r\n" ? 1 : 0;
        } else {
            lines += bytes[at];
        }
    }
    return lines;
}

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto script =
        tonewick::loading::loadFileScript(file.holding(bytes), [](double) { return true; });
    check(script.has_value(), "a load that was never cancelled gave no script");
    check(!script->empty() && script->back() == 'f', "the script does not end with the end mark");
    check(script->find_first_not_of("t ") == script->size() - 1,
          "the script holds more than tone and silent ticks before its end mark");
    if (isPlainAscii(bytes)) {
        check(*script == tonewick::morse::encodeTextToScript(withCrLfLineBreaks(bytes)),
              "a plain ASCII file is not encoded byte for byte, to its last byte, with every "
              "line break as CR LF");
    }
    return 0;
}

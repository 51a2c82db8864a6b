#include "app/file_script.h"

#include "app/text_decoding.h"
#include "app/text_file.h"
#include "morse/morse_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tonewick::app {

namespace {

// Share of the progress bar for reading; encoding takes the rest, and most of the time.
constexpr double kReadShare = 0.1;

std::size_t scriptSize(std::string_view text) {
    static const auto lengths = [] {
        std::array<std::size_t, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = morse::toneLength(static_cast<unsigned char>(byte));
        }
        return table;
    }();
    std::size_t size = 1; // the end mark
    for (const char byte : text) {
        size += lengths[static_cast<unsigned char>(byte)];
    }
    return size;
}

// A script is some twenty times the size of its text, and most of the time of encoding a
// large file goes to the kernel handing out fresh pages one by one. Asking for huge pages
// where the system offers them on request cuts that several times over.
void preferHugePages(std::string& script) {
#ifdef __linux__
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(script.data());
    const std::uintptr_t alignedStart = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = start + script.capacity();
    if (end > alignedStart + kHugePage) {
        // Only advice: when the system says no, the pages come as they always do.
        ::madvise(reinterpret_cast<void*>(alignedStart), (end - alignedStart) & ~(kHugePage - 1),
                  MADV_HUGEPAGE);
    }
#else
    (void)script;
#endif
}

// The script is reserved at its full size before the first byte is encoded: growing it
// step by step would copy it again and again and, for a moment, hold it twice.
morse::MorseEncoder encoderWithRoomFor(std::string_view text) {
    std::string script;
    script.reserve(scriptSize(text));
    preferHugePages(script);
    morse::MorseEncoder encoder;
    encoder.adoptScript(std::move(script));
    return encoder;
}

} // namespace

std::optional<std::string> scriptFromFileText(std::string text, const LoadProgress& keepGoing,
                                              const morse::GapSpacing& spacing) {
    decodeFileText(text);
    morse::MorseEncoder encoder = encoderWithRoomFor(text);
    encoder.setSpacing(spacing);
    const std::string_view all = text;
    for (std::size_t at = 0; at < all.size(); at += kEncodeChunkBytes) {
        encoder.appendText(all.substr(at, kEncodeChunkBytes));
        const double encoded = double(std::min(at + kEncodeChunkBytes, all.size())) / all.size();
        if (!keepGoing(kReadShare + (1 - kReadShare) * encoded)) {
            return std::nullopt;
        }
    }
    encoder.finishScript();
    return encoder.takeScript();
}

std::optional<std::string> loadFileScript(const std::string& name, const LoadProgress& keepGoing,
                                          const morse::GapSpacing& spacing) {
    const auto readProgress = [&](std::uint64_t bytesRead, std::uint64_t fileSize) {
        const double read = fileSize == 0 ? 1.0 : std::min(1.0, double(bytesRead) / fileSize);
        return keepGoing(kReadShare * read);
    };
    std::optional<std::string> text = readFileText(name, readProgress);
    if (!text) {
        return std::nullopt;
    }
    return scriptFromFileText(std::move(*text), keepGoing, spacing);
}

} // namespace tonewick::app

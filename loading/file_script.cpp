#include "loading/file_script.h"

#include "loading/line_breaks.h"
#include "loading/text_decoding.h"
#include "loading/text_file.h"
#include "morse/morse_encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tonewick::loading {

namespace {

// Share of the progress bar for reading; encoding takes the rest, and most of the time.
constexpr double kReadShare = 0.1;

constexpr std::size_t kCodelessLength = 4;

// The most ticks of gap spacing a byte can add: its share, and one more for the rounding
// carried from gap to gap.
std::array<std::size_t, 256> spacingBound(const morse::GapSpacing& spacing) {
    std::array<std::size_t, 256> extra{};
    if (spacing.isNone()) {
        return extra;
    }
    const auto bound = [](double ticks) {
        return static_cast<std::size_t>(std::ceil(std::max(0.0, ticks))) + 1;
    };
    for (std::size_t byte = 0; byte < extra.size(); ++byte) {
        if (byte == ' ') {
            extra[byte] = bound(spacing.wordGapTicks - spacing.letterGapTicks);
        } else if (morse::toneLength(static_cast<unsigned char>(byte)) > kCodelessLength) {
            extra[byte] = bound(spacing.letterGapTicks);
        }
    }
    return extra;
}

// An upper bound of the script's size, exact without spacing.
std::size_t scriptSize(std::string_view text, const morse::GapSpacing& spacing) {
    const auto lengths = [&spacing] {
        std::array<std::size_t, 256> table = spacingBound(spacing);
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            table[byte] += morse::toneLength(static_cast<unsigned char>(byte));
        }
        return table;
    }();
    std::size_t size = 1; // the end mark
    LineBreakNormaliser{}.feed(text, [&](std::string_view run) {
        for (const char byte : run) {
            size += lengths[static_cast<unsigned char>(byte)];
        }
    });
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
// step by step would copy it again and again and, for a moment, hold it twice. A size the
// memory cannot hold is refused first, since the system would grant it and then kill us.
morse::MorseEncoder encoderWithRoomFor(std::string_view text, const morse::GapSpacing& spacing,
                                       const FreeMemory& freeMemory) {
    const std::size_t size = scriptSize(text, spacing);
    checkScriptFits(size, freeMemory);
    std::string script;
    script.reserve(size);
    preferHugePages(script);
    morse::MorseEncoder encoder;
    encoder.adoptScript(std::move(script));
    encoder.setSpacing(spacing);
    return encoder;
}

} // namespace

std::optional<std::string> scriptFromFileText(std::string text, const LoadProgress& keepGoing,
                                              const morse::GapSpacing& spacing,
                                              const FreeMemory& freeMemory) {
    decodeFileText(text);
    morse::MorseEncoder encoder = encoderWithRoomFor(text, spacing, freeMemory);
    LineBreakNormaliser lineBreaks;
    const auto encode = [&encoder](std::string_view run) { encoder.appendText(run); };
    const std::string_view all = text;
    for (std::size_t at = 0; at < all.size(); at += kEncodeChunkBytes) {
        lineBreaks.feed(all.substr(at, kEncodeChunkBytes), encode);
        const double encoded = double(std::min(at + kEncodeChunkBytes, all.size())) / all.size();
        if (!keepGoing(kReadShare + (1 - kReadShare) * encoded)) {
            return std::nullopt;
        }
    }
    encoder.finishScript();
    return encoder.takeScript();
}

std::optional<std::string> loadFileScript(const std::string& name, const LoadProgress& keepGoing,
                                          const morse::GapSpacing& spacing,
                                          const FreeMemory& freeMemory) {
    const auto readProgress = [&](std::uint64_t bytesRead, std::uint64_t fileSize) {
        const double read = fileSize == 0 ? 1.0 : std::min(1.0, double(bytesRead) / fileSize);
        return keepGoing(kReadShare * read);
    };
    std::optional<std::string> text = readFileText(name, readProgress);
    if (!text) {
        return std::nullopt;
    }
    return scriptFromFileText(std::move(*text), keepGoing, spacing, freeMemory);
}

} // namespace tonewick::loading

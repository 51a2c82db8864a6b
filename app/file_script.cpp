#include "app/file_script.h"

#include "app/text_decoding.h"
#include "app/text_file.h"
#include "morse/morse_encoder.h"

#include <algorithm>
#include <array>
#include <string_view>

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

// The script is reserved at its full size before the first byte is encoded: a script is
// many times the size of its text, and growing it step by step would copy it again and
// again and, for a moment, hold it twice.
morse::MorseEncoder encoderWithRoomFor(std::string_view text) {
    std::string script;
    script.reserve(scriptSize(text));
    morse::MorseEncoder encoder;
    encoder.adoptScript(std::move(script));
    return encoder;
}

} // namespace

std::optional<std::string> scriptFromFileText(std::string text, const LoadProgress& keepGoing) {
    decodeFileText(text);
    morse::MorseEncoder encoder = encoderWithRoomFor(text);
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

std::optional<std::string> loadFileScript(const std::string& name, const LoadProgress& keepGoing) {
    const auto readProgress = [&](std::uint64_t bytesRead, std::uint64_t fileSize) {
        const double read = fileSize == 0 ? 1.0 : std::min(1.0, double(bytesRead) / fileSize);
        return keepGoing(kReadShare * read);
    };
    std::optional<std::string> text = readFileText(name, readProgress);
    if (!text) {
        return std::nullopt;
    }
    return scriptFromFileText(std::move(*text), keepGoing);
}

} // namespace tonewick::app

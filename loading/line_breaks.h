#pragma once

#include <cstddef>
#include <string_view>

/// @brief Line breaks read one way, whichever system wrote the file.
namespace tonewick::loading {

/// @brief Hands text on with every line break (CR LF, a lone LF, a lone CR) as CR LF, so
/// that every line break sounds the same silence and the last word of a line never runs
/// into the first of the next. Every other byte passes as it is.
///
/// Text may come in pieces: a CR that ends one piece and the LF that starts the next are
/// one line break.
class LineBreakNormaliser {
public:
    /// @brief Calls @p sink with runs of @p piece (std::string_view), line breaks made whole.
    template <typename Sink> void feed(std::string_view piece, Sink&& sink) {
        std::size_t runStart = 0;
        for (std::size_t at = 0; at < piece.size(); ++at) {
            const char byte = piece[at];
            if (byte != '\r' && byte != '\n') {
                afterCarriageReturn_ = false;
                continue;
            }
            sink(piece.substr(runStart, at - runStart));
            runStart = at + 1;
            // The LF of a CR LF was given with its CR.
            if (byte == '\r' || !afterCarriageReturn_) {
                sink(kLineBreak);
            }
            afterCarriageReturn_ = byte == '\r';
        }
        sink(piece.substr(runStart));
    }

    static constexpr std::string_view kLineBreak = "\r\n";

private:
    bool afterCarriageReturn_ = false;
};

} // namespace tonewick::loading

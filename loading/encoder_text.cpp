#include "loading/encoder_text.h"

#include "loading/text_decoding.h"

#include <QList>

namespace tonewick::loading {

// By code point, not by UTF-16 unit: a character outside the Basic Multilingual Plane is
// one character the encoder cannot send, not two.
std::string toEncoderText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t codePoint : text.toUcs4()) {
        bytes.push_back(static_cast<char>(windows1252ByteOf(codePoint)));
    }
    return bytes;
}

QString fromEncoderText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        // Every character of Windows-1252 is in the Basic Multilingual Plane.
        text +=
            QChar(static_cast<char16_t>(codePointOfWindows1252(static_cast<unsigned char>(byte))));
    }
    return text;
}

} // namespace tonewick::loading

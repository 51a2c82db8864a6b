#include "loading/encoder_text.h"
#include "loading/text_decoding.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::loading;

// What a window holds, as the encoder's bytes: as a loaded file is decoded, so a text
// typed and the same text loaded sound alike.
TEST(EncoderText, EveryCharacterIsItsWindows1252ByteOrOneThatIsNeverSent) {
    const struct {
        const char* what;
        QString text;
        std::string bytes;
    } cases[] = {
        {"ASCII", QStringLiteral("CQ DE W1AW"), "CQ DE W1AW"},
        {"Latin-1 capitals", QStringLiteral("\u00d1\u00c7\u00c1"), "\xD1\xC7\xC1"},
        {"the bytes 0x80 to 0x9F", QStringLiteral("\u20ac\u0160\u0178"), "\x80\x8A\x9F"},
        {"no byte", QStringLiteral("A\u6f22B"),
         "A\x81"
         "B"},
        {"beyond the BMP, one character", QString::fromUcs4(U"A\U0001F600B"),
         "A\x81"
         "B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toEncoderText(c.text), c.bytes) << c.what;
    }
}

TEST(EncoderText, TheBytesShowAsTheirCharactersAndAnUndefinedOneAsAReplacement) {
    EXPECT_EQ(fromEncoderText("\xD1\x80\x8A"
                              "E"),
              QStringLiteral("\u00d1\u20ac\u0160E"));
    EXPECT_EQ(fromEncoderText(std::string(1, static_cast<char>(kUnmappableByte))),
              QStringLiteral("\ufffd"));
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const QString shown = fromEncoderText(one);
        if (shown != QStringLiteral("\ufffd")) {
            EXPECT_EQ(toEncoderText(shown), one) << byte;
        }
    }
}

} // namespace

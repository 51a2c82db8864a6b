#include "course/typed_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tonewick::drills::playsWhenTyped;

TEST(TypedKeys, SoundOnlyLettersDigitsAndSevenMarks) {
    const std::string sounded = ",./:;?0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                "abcdefghijklmnopqrstuvwxyz";
    for (int byte = 0; byte < 256; ++byte) {
        const auto character = static_cast<unsigned char>(byte);
        const bool expected = sounded.find(static_cast<char>(byte)) != std::string::npos;
        EXPECT_EQ(playsWhenTyped(character), expected) << "byte " << byte;
    }
}

} // namespace

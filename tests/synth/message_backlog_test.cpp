// A backlog that overflows drops messages; what it keeps must still end a sounding note
// before the next one starts, or two elements would be heard as one.
#include "playback/message_backlog.h"

#include "playback/midi_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

namespace midi = tonewick::playback::midi;
using tonewick::playback::MessageBacklog;

std::vector<std::uint32_t> drain(MessageBacklog& backlog) {
    std::vector<std::uint32_t> messages;
    for (; !backlog.empty(); backlog.pop()) {
        messages.push_back(backlog.front().message);
    }
    return messages;
}

TEST(MessageBacklog, AnOverflowDropsWholeElementsAndKeepsTheNoteOffOfASoundingNote) {
    MessageBacklog backlog;
    // The note sounds when the backlog begins: its Note Off comes first.
    std::int64_t sentNs = 0;
    ASSERT_TRUE(backlog.push({midi::kNoteOff, ++sentNs}));
    for (std::size_t i = 0; i <= MessageBacklog::kCapacity; ++i) {
        ASSERT_TRUE(backlog.push({i % 2 == 0 ? midi::kNoteOn : midi::kNoteOff, ++sentNs}));
    }
    const std::vector<std::uint32_t> kept = drain(backlog);
    ASSERT_GE(kept.size(), 2U);
    EXPECT_EQ(kept.front(), midi::kNoteOff) << "the sounding note would run into the next";
    EXPECT_EQ(kept.back(), midi::kNoteOn) << "the last message sent decides what sounds";
    EXPECT_LT(kept.size(), MessageBacklog::kCapacity) << "nothing was dropped";
}

} // namespace

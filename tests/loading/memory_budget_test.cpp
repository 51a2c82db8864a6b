#include "loading/file_script.h"
#include "loading/memory_budget.h"
#include "morse/morse_encoder.h"
#include "support/address_space_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using tonewick::loading::FreeMemory;
using tonewick::loading::loadFileScript;
using tonewick::loading::mebibytes;
using tonewick::loading::memAvailableOf;
using tonewick::loading::ScriptTooLarge;
using tonewick::loading::systemFreeMemory;
using tonewick::morse::encodeTextToScript;
using tonewick::test::TempFolder;

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
const auto kAlwaysGoOn = [](double) { return true; };

FreeMemory freeBytes(std::optional<std::uint64_t> bytes) {
    return [bytes] { return bytes; };
}

class LoadWithinMemory : public testing::Test {
protected:
    TempFolder folder;
    const std::string text = std::string(kMiB - 1, 'E');
    const std::string name = folder.write("text.txt", text);
    const std::uint64_t scriptBytes = encodeTextToScript(text).size(); // just under 8 MiB
};

// Half of what is free may go to the script; the rest stays for the system and its programs.
TEST_F(LoadWithinMemory, TakesAtMostHalfOfWhatIsFree) {
    EXPECT_EQ(loadFileScript(name, kAlwaysGoOn, freeBytes(2 * scriptBytes)),
              encodeTextToScript(text));
    EXPECT_THROW(loadFileScript(name, kAlwaysGoOn, freeBytes(2 * scriptBytes - 1)), ScriptTooLarge);
}

TEST_F(LoadWithinMemory, LoadsWhenWhatIsFreeIsUnknown) {
    EXPECT_EQ(loadFileScript(name, kAlwaysGoOn, freeBytes(std::nullopt)), encodeTextToScript(text));
}

TEST_F(LoadWithinMemory, SaysInNumbersWhyItRefuses) {
    try {
        loadFileScript(name, kAlwaysGoOn, freeBytes(15 * kMiB + kMiB / 2));
        FAIL() << "a script over half the free memory was taken";
    } catch (const ScriptTooLarge& refused) {
        EXPECT_EQ(refused.scriptBytes(), scriptBytes);
        EXPECT_EQ(refused.freeBytes(), 15 * kMiB + kMiB / 2);
    }
}

// What is needed rounds up and what is free rounds down, so that a refusal's figures never
// look as if the file fitted.
TEST(Mebibytes, NeverFlatterARefusedLoad) {
    struct Case {
        std::uint64_t bytes;
        std::uint64_t needed;
        std::uint64_t free;
    };
    const Case cases[] = {
        {0, 0, 0}, {1, 1, 0}, {kMiB, 1, 1}, {kMiB + 1, 2, 1}, {3 * kMiB - 1, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(mebibytes(c.bytes, true), c.needed) << c.bytes;
        EXPECT_EQ(mebibytes(c.bytes, false), c.free) << c.bytes;
    }
}

TEST(MemAvailable, IsReadInBytesFromMeminfo) {
    const char* meminfo = "MemTotal:       16303512 kB\n"
                          "MemFree:          812344 kB\n"
                          "MemAvailable:    9876544 kB\n"
                          "Buffers:          300000 kB\n";
    EXPECT_EQ(memAvailableOf(meminfo), std::uint64_t{9876544} * 1024);
    EXPECT_EQ(memAvailableOf("MemTotal: 100 kB\nMemFree: 50 kB\n"), std::nullopt);
    EXPECT_EQ(memAvailableOf(""), std::nullopt);
}

TEST(SystemFreeMemory, IsKnownHere) {
    const std::optional<std::uint64_t> free = systemFreeMemory();
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
}

#ifndef TONEWICK_RESERVES_ADDRESS_SPACE
// Runs in a child process: limits its address space to what it has mapped plus @p room,
// then loads @p name. 0 when the load is refused as too large, another number otherwise.
int loadUnderAddressSpaceLimit(const std::string& name, std::uint64_t room) {
    if (!tonewick::test::limitAddressSpaceTo(room)) {
        return 4;
    }
    const std::optional<std::uint64_t> free = systemFreeMemory();
    if (!free || *free > room) {
        return 5;
    }
    try {
        loadFileScript(name, kAlwaysGoOn);
    } catch (const ScriptTooLarge&) {
        return 0;
    } catch (...) {
        return 6;
    }
    return 7;
}
#endif

// A real address-space limit, set in a child process of the test's own: the check reads it,
// and the load is refused with its message instead of failing to allocate.
TEST(SystemFreeMemory, HonoursAnAddressSpaceLimit) {
#ifdef TONEWICK_RESERVES_ADDRESS_SPACE
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front";
#else
    TempFolder folder;
    const std::string name = folder.write("large.txt", std::string(5 * kMiB, 'E')); // 40 MiB
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(::_exit(loadUnderAddressSpaceLimit(name, 64 * kMiB)), testing::ExitedWithCode(0),
                "");
#endif
}

} // namespace

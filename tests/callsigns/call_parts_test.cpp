#include "callsigns/call_parts.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::callsigns;

TEST(CallParts, PortableFormsSayWhereTheStationIs) {
    const struct {
        const char* call;
        const char* home;
        const char* located;
        const char* wpx;
        int area;
    } cases[] = {
        {"K1ABC", "K1ABC", "K1ABC", "K1", 1},         {"WB2KLK", "WB2KLK", "WB2KLK", "WB2", 2},
        {"9A1A", "9A1A", "9A1A", "9A1", 9},           {"4X4AB", "4X4AB", "4X4AB", "4X4", 4},
        {"2E0ABC", "2E0ABC", "2E0ABC", "2E0", 2},     {"K1ABC/P", "K1ABC", "K1ABC", "K1", 1},
        {"OH2XYZ/QRP", "OH2XYZ", "OH2XYZ", "OH2", 2}, {"K1ABC/4", "K1ABC", "K4ABC", "K4", 4},
        {"DL/K1ABC", "K1ABC", "DL", "DL0", -1},       {"DL/K1ABC/P", "K1ABC", "DL", "DL0", -1},
        {"K1ABC/KH6", "K1ABC", "KH6", "KH6", 6},      {"VP2E/K1ABC", "K1ABC", "VP2E", "VP2", 2},
        {"RAEM", "RAEM", "RAEM", "RA0", -1},          {"/", "", "", "", -1},
    };
    for (const auto& c : cases) {
        const CallParts parts = splitCall(c.call);
        EXPECT_EQ(parts.home, c.home) << c.call;
        EXPECT_EQ(parts.located, c.located) << c.call;
        EXPECT_EQ(wpxPrefix(c.call), c.wpx) << c.call;
        EXPECT_EQ(callArea(parts.located), c.area) << c.call;
    }
}

} // namespace

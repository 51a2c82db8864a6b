#include "qso_fixture.h"

#include "qso/over_items.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::qso;
using namespace tonewick::qso::testing;

const QsoKind& kindOf(const char* id) {
    return *shippedData()->kind(id);
}

// What a partner copies of the items it waits for: {} for an item it did not find.
struct Copied {
    std::string rst, name, qth; ///< "?" before a value: read, but not sure of it
};

std::string shown(const QsoOverReading& reading, Item item) {
    const auto copy = reading.items.find(item);
    if (copy == reading.items.end()) {
        return {};
    }
    return copy->second.sure ? itemValue(item, copy->second.value) : "?" + copy->second.value;
}

TEST(OverItems, ARagchewOverIsReadAsAnOperatorReadsIt) {
    struct Case {
        const char* over;
        Copied copied;
    };
    const std::vector<Case> cases = {
        {"K1ABC DE W1TW = UR RST 579 579 = NAME BOB BOB = QTH RENO NV RENO NV = HW? K1ABC DE W1TW "
         "KN",
         {"579", "BOB", "RENO NV"}},
        {"R R TNX FER CALL = UR 5NN = OP IS BOB = QTH NR SAN DIEGO CA BK",
         {"599", "BOB", "SAN DIEGO CA"}},
        {"GM OM UR RST IS 339 339 ES NAME HR IS JO JO", {"339", "JO", ""}},
        // Sent three times, or once: the same.
        {"NAME BOB BOB BOB QTH RENO", {"", "BOB", "RENO"}},
        // A correction drops the word before it.
        {"NAME BOD EEEEEE BOB QTH RENI HH RENO K", {"", "BOB", "RENO"}},
        // Copies that disagree, a character not read, a figure in a name: not sure.
        {"NAME BOB BPB = QTH RENO NV RENO NX", {"", "?BOB BPB", "?RENO NV RENO NX"}},
        {"QTH NEW YORK", {"", "", "NEW YORK"}},
        {"UR RST 5*9 5*9 NAME B*B", {"?5*9", "?B*B", ""}},
        {"NAME B0B B0B", {"", "?B0B", ""}},
        // No report after UR, and no items at all.
        {"UR NAME? BK", {"", "", ""}},
        {"TNX FER RPT = RIG IC7300 = ANT DIPOLE = WX SUNNY", {"", "", ""}},
    };
    for (const Case& c : cases) {
        const QsoOverReading reading = readQsoOver(c.over, kindOf("ragchew"));
        EXPECT_EQ(shown(reading, Item::Rst), c.copied.rst) << c.over;
        EXPECT_EQ(shown(reading, Item::Name), c.copied.name) << c.over;
        EXPECT_EQ(shown(reading, Item::Qth), c.copied.qth) << c.over;
    }
}

TEST(OverItems, AShortExchangeIsReadInOrderAfterTheReport) {
    struct Case {
        const char* kind;
        const char* over;
        std::string rst, second; ///< the state or the number
    };
    const std::vector<Case> cases = {
        {"portable", "K1ABC DE W1TW UR 5NN 5NN MA MA BK", "599", "MA"},
        {"portable", "R R 579 OR OR TU 73", "579", "OR"},
        // A state that is also a prosign, sent where a state belongs.
        {"portable", "UR 599 SK SK TU", "599", "SK"},
        // The closing word at the end is no state.
        {"portable", "UR 5NN AR", "599", ""},
        {"portable", "QTH MA MA", "", "MA"},
        {"contest", "K1ABC 5NN 123", "599", "123"},
        {"contest", "TU 5NN 1TT", "599", "100"},
        {"contest", "5NN NR 73", "599", "73"},
        {"contest", "TU W1TW", "", ""},
        {"dx", "W1TW 5NN TU", "599", ""},
    };
    for (const Case& c : cases) {
        const QsoKind& kind = kindOf(c.kind);
        const QsoOverReading reading = readQsoOver(c.over, kind);
        const Item second = kind.wants(Item::State) ? Item::State : Item::Number;
        const auto value = [&](Item item) {
            const auto copy = reading.items.find(item);
            return copy == reading.items.end() ? std::string()
                                               : itemValue(item, copy->second.value);
        };
        EXPECT_EQ(value(Item::Rst), c.rst) << c.kind << ": " << c.over;
        EXPECT_EQ(value(second), c.second) << c.kind << ": " << c.over;
    }
}

// What an over asks of the partner: everything again, some items, another speed. "CU AGN",
// "TNX FER RPT" and "HW?" ask nothing.
TEST(OverItems, RequestsAreTakenAndTheWordsAroundThemAreNot) {
    struct Case {
        const char* over;
        bool again;
        std::vector<Item> asked;
        bool slower = false;
        bool faster = false;
    };
    const std::vector<Case> cases = {
        {"AGN", true, {}},
        {"K1ABC DE W1TW PSE AGN K", true, {}},
        {"?", true, {}},
        {"RPT?", true, {}},
        {"PSE RPT", true, {}},
        {"RPT NAME", false, {Item::Name}},
        {"PSE RPT UR QTH ES NAME BK", false, {Item::Qth, Item::Name}},
        {"NAME? QTH?", false, {Item::Name, Item::Qth}},
        {"UR RST ?", false, {Item::Rst}},
        {"QRS PSE", false, {}, true},
        {"QRQ", false, {}, false, true},
        {"HOPE CU AGN 73 SK", false, {}},
        {"TNX FER RPT = HW? BK", false, {}},
        {"NR?", false, {}}, // a ragchew partner gives no number
    };
    for (const Case& c : cases) {
        const QsoOverReading reading = readQsoOver(c.over, kindOf("ragchew"));
        EXPECT_EQ(reading.again, c.again) << c.over;
        EXPECT_EQ(reading.asked, c.asked) << c.over;
        EXPECT_EQ(reading.slower, c.slower) << c.over;
        EXPECT_EQ(reading.faster, c.faster) << c.over;
    }
    EXPECT_EQ(readQsoOver("NR?", kindOf("contest")).asked, std::vector<Item>{Item::Number});
}

TEST(OverItems, TheCallsAroundDeAreTheAddresseeAndTheSender) {
    const QsoOverReading answer = readQsoOver("K1ABC K1ABC DE W1TW W1TW K", kindOf("ragchew"));
    EXPECT_EQ(answer.addressee, "K1ABC");
    EXPECT_EQ(answer.sender, "W1TW");
    const QsoOverReading cq = readQsoOver("CQ TEST W1TW", kindOf("contest"));
    EXPECT_TRUE(cq.cq);
    EXPECT_EQ(cq.addressee, "W1TW");
    EXPECT_TRUE(cq.sender.empty());
}

TEST(OverItems, AnOverClosesOnceItsClosingWordIsFollowedByAWordSpace) {
    EXPECT_TRUE(closesOver("K1ABC DE W1TW K "));
    EXPECT_TRUE(closesOver("73 SK "));
    EXPECT_TRUE(closesOver("HW? ( "));
    EXPECT_FALSE(closesOver("K1ABC DE W1TW K")); // it may yet be K1ABC
    EXPECT_FALSE(closesOver("DE K1ABC "));
    EXPECT_FALSE(closesOver(""));
}

} // namespace

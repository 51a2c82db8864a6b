#include "pileup_fixture.h"

#include "pileup/exchange.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::pileup;
using namespace tonewick::pileup::testing;

// What was heard, typed as it was heard, reads as what was sent.
TEST(ExchangeField, ReadsWhatWasHeardAsItWasHeard) {
    const struct {
        FieldKind kind;
        const char* typed;
        const char* read;
    } cases[] = {
        {FieldKind::Rst, "5NN", "599"},
        {FieldKind::Rst, "599", "599"},
        {FieldKind::Rst, "5nn", "599"},
        {FieldKind::Rst, "57N", "579"},
        {FieldKind::Serial, "001", "1"},
        {FieldKind::Serial, "TT1", "1"},
        {FieldKind::Serial, "1T5", "105"},
        {FieldKind::Serial, "ANN", "199"},
        {FieldKind::Serial, "o14", "14"},
        {FieldKind::Serial, "T", "0"},
        {FieldKind::Serial, "12X", "12X"},
        {FieldKind::CqZone, "T5", "5"},
        {FieldKind::CqZone, "05", "5"},
        {FieldKind::CqZone, "N", "9"},
        {FieldKind::StateOrPower, "KW", "1000"},
        {FieldKind::StateOrPower, "1K", "1000"},
        {FieldKind::StateOrPower, "1TT", "100"},
        {FieldKind::StateOrPower, "TN", "TN"},
        {FieldKind::StateOrPower, "ma", "MA"},
        {FieldKind::MemberOrLocation, "12T4", "1204"},
        {FieldKind::MemberOrLocation, "NT", "NT"},
        {FieldKind::MemberOrLocation, "dl", "DL"},
        {FieldKind::Name, " bob ", "BOB"},
        {FieldKind::Location, "TN", "TN"},
        {FieldKind::FieldDayClass, "3a", "3A"},
        {FieldKind::Section, "ema", "EMA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readField(c.kind, c.typed), c.read)
            << fieldKindName(c.kind) << " '" << c.typed << "'";
    }
}

TEST(ExchangeField, IsSentWithTheSendersHabits) {
    const SendingHabits plain;
    SendingHabits cutting;
    cutting.cutZeroAndNine = true;
    cutting.leadingZeros = true;
    SendingHabits everything = cutting;
    everything.cutOne = true;
    everything.rstInFull = true;
    const struct {
        FieldKind kind;
        const char* value;
        SendingHabits habits;
        const char* sent;
    } cases[] = {
        {FieldKind::Rst, "599", plain, "5NN"},
        {FieldKind::Rst, "579", plain, "57N"},
        {FieldKind::Rst, "599", everything, "599"},
        {FieldKind::Serial, "7", plain, "7"},
        {FieldKind::Serial, "7", cutting, "TT7"},
        {FieldKind::Serial, "109", cutting, "1TN"},
        {FieldKind::Serial, "109", everything, "ATN"},
        {FieldKind::CqZone, "5", cutting, "T5"},
        {FieldKind::CqZone, "14", cutting, "14"},
        {FieldKind::StateOrPower, "100", cutting, "1TT"},
        {FieldKind::StateOrPower, "TN", cutting, "TN"},
        {FieldKind::MemberOrLocation, "1909", cutting, "1NTN"},
        {FieldKind::Name, "TONI", everything, "TONI"},
    };
    for (const auto& c : cases) {
        const std::string sent = sentField(c.kind, c.value, c.habits);
        EXPECT_EQ(sent, c.sent) << fieldKindName(c.kind) << " " << c.value;
        // Whatever the habit, the copy reads as the value.
        EXPECT_EQ(readField(c.kind, sent), readField(c.kind, c.value)) << sent;
    }
}

TEST(MyExchange, TakesTheLearnersValuesAndNumbersTheQsos) {
    MyStation me{"W1TW", {{FieldKind::Name, "Tom"}, {FieldKind::MemberOrLocation, "1234"}}};
    const Contest& cwt = shippedContest("cwt");
    EXPECT_TRUE(missingValues(cwt, me).empty());
    EXPECT_EQ(sentExchange(cwt, myExchange(cwt, me, 7), {}), "TOM 1234");
    const Contest& wpx = shippedContest("wpx");
    EXPECT_EQ(sentExchange(wpx, myExchange(wpx, me, 7), {}), "5NN 7");
    EXPECT_EQ(missingValues(shippedContest("fieldday"), me),
              (std::vector{FieldKind::FieldDayClass, FieldKind::Section}));
}

TEST(ExchangeField, TakesFromALogOnlyWhatTheFieldCanHold) {
    const struct {
        FieldKind kind;
        const char* value;
        bool accepted;
    } cases[] = {
        {FieldKind::Rst, "599", true},       {FieldKind::Rst, "5NN", true},
        {FieldKind::Rst, "59", false},       {FieldKind::Serial, "0123", true},
        {FieldKind::Serial, "MA", false},    {FieldKind::CqZone, "14", true},
        {FieldKind::Name, "BOB", true},      {FieldKind::Name, "B0B", false},
        {FieldKind::Section, "EMA", true},   {FieldKind::Serial, "", false},
        {FieldKind::Location, "K/1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldAccepts(c.kind, c.value), c.accepted)
            << fieldKindName(c.kind) << " " << c.value;
    }
}

} // namespace

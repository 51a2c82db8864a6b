// Every speed and sound option of the command line at each of its limits and one past it:
// what the command line takes, the settings file keeps, and the reverse.
#include "support/temp_folder.h"

#include "app/command_line.h"
#include "morse/spacing.h"
#include "limits/limits.h"
#include "settings/user_settings.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

namespace {

namespace limits = tonewick::settings::limits;
using tonewick::settings::UserSettings;

struct LimitCase {
    const char* name;
    const char* option;
    double value;
    bool accepted;
    /// The settings key the same value is kept under (the program counted from 0); none
    /// for an option the settings keep as another value.
    const char* settingsKey;
    /// What the settings read back when they keep the value.
    std::function<double(const UserSettings&)> kept;
};

double keptTick(const UserSettings& settings) {
    return settings.tickMs;
}
double keptEffective(const UserSettings& settings) {
    return settings.effectiveWpm;
}
double keptNote(const UserSettings& settings) {
    return settings.sound.note;
}
double keptInstrument(const UserSettings& settings) {
    return settings.sound.program + 1;
}

const double kSlowestWpm = tonewick::morse::characterWpm(limits::tickMs.high);
const double kFastestWpm = tonewick::morse::characterWpm(limits::tickMs.low);

std::vector<LimitCase> limitCases() {
    const auto& tick = limits::tickMs;
    const auto& effective = limits::effectiveWpm;
    const auto& note = limits::note;
    const int firstInstrument = limits::program.low + 1;
    const int lastInstrument = limits::program.high + 1;
    return {
        {"TickLowest", "tick", double(tick.low), true, "speed/tickMs", keptTick},
        {"TickBelow", "tick", tick.low - 1.0, false, "speed/tickMs", keptTick},
        {"TickHighest", "tick", double(tick.high), true, "speed/tickMs", keptTick},
        {"TickAbove", "tick", tick.high + 1.0, false, "speed/tickMs", keptTick},
        {"WpmSlowest", "wpm", kSlowestWpm, true, nullptr, {}},
        {"WpmBelow", "wpm", kSlowestWpm - 0.5, false, nullptr, {}},
        {"WpmFastest", "wpm", kFastestWpm, true, nullptr, {}},
        {"WpmAbove", "wpm", kFastestWpm + 0.5, false, nullptr, {}},
        {"EffectiveOff", "effective", limits::kEffectiveWpmOff, true, "speed/effectiveWpm",
         keptEffective},
        {"EffectiveSlowest", "effective", effective.low, true, "speed/effectiveWpm", keptEffective},
        {"EffectiveBelow", "effective", effective.low - 0.5, false, "speed/effectiveWpm",
         keptEffective},
        {"EffectiveFastest", "effective", effective.high, true, "speed/effectiveWpm",
         keptEffective},
        {"EffectiveAbove", "effective", effective.high + 0.5, false, "speed/effectiveWpm",
         keptEffective},
        {"PitchLowest", "pitch", double(note.low), true, "sound/note", keptNote},
        {"PitchBelow", "pitch", note.low - 1.0, false, "sound/note", keptNote},
        {"PitchHighest", "pitch", double(note.high), true, "sound/note", keptNote},
        {"PitchAbove", "pitch", note.high + 1.0, false, "sound/note", keptNote},
        {"InstrumentFirst", "instrument", double(firstInstrument), true, "sound/program",
         keptInstrument},
        {"InstrumentBelow", "instrument", firstInstrument - 1.0, false, "sound/program",
         keptInstrument},
        {"InstrumentLast", "instrument", double(lastInstrument), true, "sound/program",
         keptInstrument},
        {"InstrumentAbove", "instrument", lastInstrument + 1.0, false, "sound/program",
         keptInstrument},
    };
}

class OptionLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(OptionLimits, TheCommandLineAndTheSettingsAgree) {
    const LimitCase& c = GetParam();
    const QString value = QString::number(c.value);
    const auto parsed = tonewick::app::parseCommandLine(
        {"tonewick", "--export", "out.mid", QStringLiteral("--%1").arg(c.option), value, "in.txt"});
    EXPECT_EQ(parsed.commandLine.has_value(), c.accepted) << parsed.usageError.toStdString();
    if (!c.accepted) {
        EXPECT_TRUE(parsed.usageError.startsWith(QStringLiteral("--%1 must be").arg(c.option)))
            << parsed.usageError.toStdString();
    }
    if (c.settingsKey == nullptr) {
        return;
    }
    const tonewick::test::TempFolder folder;
    QSettings file(QString::fromStdString((folder.path() / "Tonewick.conf").string()),
                   QSettings::IniFormat);
    const bool instrument = std::string_view(c.option) == "instrument";
    file.setValue(QLatin1String(c.settingsKey), instrument ? c.value - 1 : c.value);
    const UserSettings read = tonewick::settings::readUserSettings(file);
    // A value the settings refuse reads as its first-start value, which is none of these.
    EXPECT_EQ(c.kept(read) == c.value, c.accepted) << "the settings read back " << c.kept(read);
}

INSTANTIATE_TEST_SUITE_P(Limits, OptionLimits, ::testing::ValuesIn(limitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

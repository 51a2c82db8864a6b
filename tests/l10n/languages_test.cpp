// Which language a run speaks, and how it writes numbers and days: English as the program
// always wrote them, German as German does. Russian and Traditional Chinese stand for
// languages without a catalogue.
#include "l10n/languages.h"
#include "l10n/text_locale.h"
#include "l10n/translations.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using tonewick::l10n::languageToSpeak;

struct Choice {
    const char* what;
    QString choice;
    QStringList desktop;
    QString spoken;
};

TEST(LanguageToSpeak, TheSettingsFirstThenTheDesktopsFirstLanguageWithACatalogue) {
    const Choice choices[] = {
        {"the desktop's", {}, {"de-DE", "de"}, "de"},
        {"a variant of the desktop's", {}, {"de-AT"}, "de"},
        {"English first on the desktop", {}, {"en-GB", "de-DE"}, {}},
        {"a language without a catalogue, then one with", {}, {"ru-RU", "de-DE"}, "de"},
        {"the other script of a language", {}, {"zh-TW"}, {}},
        {"no language at all", {}, {"C"}, {}},
        {"English chosen over the desktop's", "en", {"de-DE"}, {}},
        {"a language chosen over English on the desktop", "de", {"en-US"}, "de"},
        {"a choice without a catalogue falls back to the desktop", "ru", {"de-DE"}, "de"},
    };
    for (const Choice& c : choices) {
        EXPECT_EQ(languageToSpeak(c.choice, c.desktop), c.spoken) << c.what;
    }
}

TEST(OwnNames, AreWhatEachLanguageCallsItself) {
    EXPECT_EQ(tonewick::l10n::ownName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    EXPECT_EQ(tonewick::l10n::ownName(QStringLiteral("pt_BR")),
              QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(tonewick::l10n::ownName(QStringLiteral("zh_CN")), QString::fromUtf8("简体中文"));
    EXPECT_EQ(tonewick::l10n::ownName(QStringLiteral("ja")), QString::fromUtf8("日本語"));
}

// The locale is the run's: English first, as every run starts, then German once spoken.
TEST(TextLocale, EnglishAsAlwaysThenTheLanguageSpoken) {
    const QDate day(2026, 3, 5);
    EXPECT_EQ(tonewick::l10n::number(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(tonewick::l10n::number(qint64{1200}), QStringLiteral("1200"));
    EXPECT_EQ(tonewick::l10n::groupedNumber(19460), QStringLiteral("19,460"));
    EXPECT_EQ(tonewick::l10n::dateText(day), QStringLiteral("2026-03-05"));
    EXPECT_EQ(tonewick::l10n::chartDayText(day, false), QStringLiteral("Mar 5"));

    ASSERT_TRUE(tonewick::l10n::speakLanguage(QStringLiteral("de"),
                                              {QStringLiteral(TONEWICK_CATALOGUE_FOLDER)}));
    EXPECT_EQ(tonewick::l10n::number(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(tonewick::l10n::groupedNumber(19460), QStringLiteral("19.460"));
    EXPECT_EQ(tonewick::l10n::dateText(day), QStringLiteral("05.03.2026"));
    EXPECT_EQ(tonewick::l10n::chartDayText(day, false), QString::fromUtf8("5. März"));
}

TEST(SpeakLanguage, ChangesNothingWithoutItsCatalogue) {
    EXPECT_FALSE(tonewick::l10n::speakLanguage(QStringLiteral("ru"),
                                               {QStringLiteral(TONEWICK_CATALOGUE_FOLDER)}));
}

} // namespace

// The catalogues as committed: as lupdate would write them from the sources now, with no entry
// left over from a text the program no longer has, finished in every language the program
// speaks, every placeholder and mnemonic of a text kept in its translation; and the desktop
// entry and the metainfo in every language the program speaks.
#include "catalogue_file.h"
#include "source_texts.h"

#include "l10n/languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tonewick::test::CatalogueEntry;
using tonewick::test::placeholdersOf;
using tonewick::test::readCatalogue;

const QString kTranslations = QStringLiteral(TONEWICK_SOURCE_DIR "/translations");
// English holds only the plural forms its source texts cannot.
const QString kEnglish = QStringLiteral("en");

QString catalogueOf(const QString& language) {
    return QStringLiteral("%1/tonewick_%2.ts").arg(kTranslations, language);
}

QStringList everyCatalogue() {
    return tonewick::l10n::catalogueLanguages() << kEnglish;
}

QStringList optionsOf(const char* joined) {
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Runs lupdate on the sources, as the build's update does, over copies of @p languages'
// catalogues in @p folder.
QString updateCopies(const QStringList& languages, const QStringList& options,
                     const QTemporaryDir& folder) {
    QStringList arguments = options;
    arguments << QStringLiteral("@" TONEWICK_LUPDATE_SOURCES_FILE) << QStringLiteral("-ts");
    for (const QString& language : languages) {
        const QString copy = folder.filePath(QFileInfo(catalogueOf(language)).fileName());
        QFile::copy(catalogueOf(language), copy);
        arguments << copy;
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(TONEWICK_LUPDATE), arguments);
    if (!lupdate.waitForFinished(-1) || lupdate.exitCode() != 0) {
        return QStringLiteral("lupdate failed: %1")
            .arg(QString::fromLocal8Bit(lupdate.readAllStandardError()));
    }
    return {};
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<CatalogueEntry> entriesOf(const QString& language) {
    QString error;
    std::vector<CatalogueEntry> entries = readCatalogue(catalogueOf(language), error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(catalogueOf(language)) << ": " << qPrintable(error);
    return entries;
}

bool isFinished(const CatalogueEntry& entry) {
    return entry.type.isEmpty() &&
           std::none_of(entry.translations.begin(), entry.translations.end(),
                        [](const QString& form) { return form.isEmpty(); });
}

// A lone "&" before a letter, in a text that is no markup (where "&" starts an entity).
bool hasMnemonic(const QString& text) {
    static const QRegularExpression kMnemonic(QStringLiteral("(^|[^&])&[^&\\s]"));
    return !text.contains(QLatin1Char('<')) && kMnemonic.match(text).hasMatch();
}

std::string where(const QString& language, const CatalogueEntry& entry) {
    return QStringLiteral("%1, %2: \"%3\"")
        .arg(language, entry.context, entry.source)
        .toStdString();
}

TEST(Catalogues, AreWhatLupdateMakesOfTheSourcesNow) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(updateCopies(tonewick::l10n::catalogueLanguages(),
                           optionsOf(TONEWICK_LUPDATE_OPTIONS), folder),
              QString());
    ASSERT_EQ(updateCopies({kEnglish}, optionsOf(TONEWICK_ENGLISH_LUPDATE_OPTIONS), folder),
              QString());
    for (const QString& language : everyCatalogue()) {
        const QString copy = folder.filePath(QFileInfo(catalogueOf(language)).fileName());
        EXPECT_EQ(contentsOf(copy), contentsOf(catalogueOf(language)))
            << qPrintable(catalogueOf(language))
            << " is behind the sources: cmake --build <build folder> --target update_translations";
    }
}

TEST(Catalogues, HoldNoEntryOfATextGone) {
    for (const QString& language : everyCatalogue()) {
        for (const CatalogueEntry& entry : entriesOf(language)) {
            EXPECT_TRUE(entry.type != QLatin1String("obsolete") &&
                        entry.type != QLatin1String("vanished"))
                << where(language, entry);
        }
    }
}

// A language the program speaks is finished; one not started stays on its list until it is.
TEST(Catalogues, AreFinishedForEveryLanguageSpoken) {
    const QStringList notStarted = tonewick::l10n::languagesNotStarted();
    for (const QString& language : everyCatalogue()) {
        const std::vector<CatalogueEntry> entries = entriesOf(language);
        const auto unfinished = std::count_if(
            entries.begin(), entries.end(), [](const CatalogueEntry& e) { return !isFinished(e); });
        if (notStarted.contains(language)) {
            EXPECT_GT(unfinished, 0) << qPrintable(language)
                                     << " is translated: take it off the list of languages not "
                                        "started (translations/translations.cmake)";
            continue;
        }
        for (const CatalogueEntry& entry : entries) {
            EXPECT_TRUE(isFinished(entry)) << "unfinished: " << where(language, entry);
        }
    }
}

TEST(Catalogues, KeepEveryPlaceholderAndMnemonicOfTheSource) {
    for (const QString& language : everyCatalogue()) {
        for (const CatalogueEntry& entry : entriesOf(language)) {
            if (!isFinished(entry)) {
                continue;
            }
            for (const QString& translation : entry.translations) {
                EXPECT_EQ(placeholdersOf(translation), placeholdersOf(entry.source))
                    << where(language, entry) << " as \"" << translation.toStdString() << "\"";
                EXPECT_EQ(hasMnemonic(translation), hasMnemonic(entry.source))
                    << where(language, entry) << " as \"" << translation.toStdString() << "\"";
            }
        }
    }
}

// lupdate reads C++ as it can: a text in a call it does not follow (a cast among the arguments
// of translate(), a class it gives the wrong context) never reaches the catalogue, and the
// program shows it untranslated. Every text the sources hand to the catalogue is in it.
TEST(Catalogues, HoldEveryTextTheSourcesTranslate) {
    QSet<QString> known;
    for (const CatalogueEntry& entry : entriesOf(QStringLiteral("de"))) {
        known.insert(entry.source);
    }
    QFile list(QStringLiteral(TONEWICK_LUPDATE_SOURCES_FILE));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (!path.endsWith(QLatin1String(".cpp")) && !path.endsWith(QLatin1String(".h"))) {
            continue;
        }
        for (const auto& text :
             tonewick::test::sourceTexts(QString::fromUtf8(contentsOf(path)), path)) {
            EXPECT_TRUE(known.contains(text.text))
                << qPrintable(text.file) << ":" << text.line << ": \"" << qPrintable(text.text)
                << "\" is not in the catalogues";
        }
    }
}

// What a desktop and a software centre show of the program, in every language it speaks.
TEST(PackagingFiles, SpeakEveryLanguageTheProgramSpeaks) {
    const QString desktop = QString::fromUtf8(
        contentsOf(QStringLiteral(TONEWICK_SOURCE_DIR "/packaging/tonewick.desktop")));
    const QString metainfo = QString::fromUtf8(contentsOf(
        QStringLiteral(TONEWICK_SOURCE_DIR "/packaging/io.github.tonewick.Tonewick.metainfo.xml")));
    ASSERT_FALSE(desktop.isEmpty());
    ASSERT_FALSE(metainfo.isEmpty());
    for (const QString& language : tonewick::l10n::spokenLanguages()) {
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            EXPECT_TRUE(
                desktop.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                << "the desktop entry has no " << key << "[" << language.toStdString() << "]";
        }
        for (const char* element : {"summary", "p", "li", "caption"}) {
            EXPECT_TRUE(metainfo.contains(
                QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), language)))
                << "the metainfo has no " << element << " in " << language.toStdString();
        }
    }
}

} // namespace

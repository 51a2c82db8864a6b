#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tonewick::test {

// One entry of a catalogue as lupdate writes it.
struct CatalogueEntry {
    QString context;
    QString source;
    QString type;             // "" finished, "unfinished", "obsolete", "vanished"
    QStringList translations; // one, or one for each plural form
};

// The entries of the .ts file at @p path; empty, with @p error set, when it cannot be read.
std::vector<CatalogueEntry> readCatalogue(const QString& path, QString& error);

// The placeholders of @p text a translation must keep: %1 to %99, %L1 to %L99 (as %1).
QStringList placeholdersOf(const QString& text);

} // namespace tonewick::test

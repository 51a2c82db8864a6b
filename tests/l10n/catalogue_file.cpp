#include "catalogue_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace tonewick::test {

namespace {

void readTranslation(QXmlStreamReader& xml, CatalogueEntry& entry) {
    entry.type = xml.attributes().value(QLatin1String("type")).toString();
    QString text;
    bool forms = false;
    while (xml.readNext() != QXmlStreamReader::EndElement ||
           xml.name() != QLatin1String("translation")) {
        if (xml.atEnd()) {
            return;
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            forms = true;
            entry.translations << xml.readElementText();
        } else if (xml.isCharacters()) {
            text += xml.text();
        }
    }
    if (!forms) {
        entry.translations << text;
    }
}

CatalogueEntry readMessage(QXmlStreamReader& xml, const QString& context) {
    CatalogueEntry entry{context, {}, {}, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            readTranslation(xml, entry);
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

} // namespace

std::vector<CatalogueEntry> readCatalogue(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    std::vector<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            entries.push_back(readMessage(xml, context));
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return {};
    }
    return entries;
}

QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%L?([1-9][0-9]?)"));
    QStringList found;
    for (auto match = kPlaceholder.globalMatch(text); match.hasNext();) {
        const QString number = QLatin1Char('%') + match.next().captured(1);
        if (!found.contains(number)) {
            found << number;
        }
    }
    found.sort();
    return found;
}

} // namespace tonewick::test

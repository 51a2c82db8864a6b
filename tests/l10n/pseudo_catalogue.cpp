// Makes a pseudo-translation of a catalogue: every text bracketed, its letters accented and
// made some 40 % longer, so that a window shows at a glance (and a test finds) any text that
// reached it without the catalogue, and any that a longer language would cut.
// Usage: pseudo_catalogue TEMPLATE.ts PSEUDO.ts
#include "pseudo_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

bool isDateFormat(const QString& context) {
    // Formats handed to QDate::toString: their letters are codes, kept as they are.
    return context == QLatin1String("Dates");
}

// Copies the catalogue, giving each message a finished translation of its source.
bool convert(QXmlStreamReader& in, QXmlStreamWriter& out) {
    QString context;
    QString source;
    bool numerus = false;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == QLatin1String("name")) {
            context = in.readElementText();
            out.writeTextElement(QStringLiteral("name"), context);
            continue;
        }
        if (in.isStartElement() && in.name() == QLatin1String("message")) {
            numerus = in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        }
        if (in.isStartElement() && in.name() == QLatin1String("source")) {
            source = in.readElementText();
            out.writeTextElement(QStringLiteral("source"), source);
            continue;
        }
        if (in.isStartElement() && in.name() == QLatin1String("translation")) {
            in.skipCurrentElement();
            const QString pseudo = isDateFormat(context) ? tonewick::test::bracketed(source)
                                                         : tonewick::test::pseudoText(source);
            out.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                // Each plural form reads as the source does, the count in it.
                for (int form = 0; form < 2; ++form) {
                    out.writeTextElement(QStringLiteral("numerusform"), pseudo);
                }
            } else {
                out.writeCharacters(pseudo);
            }
            out.writeEndElement();
            continue;
        }
        if (in.isStartElement() && in.name() == QLatin1String("TS")) {
            out.writeStartElement(QStringLiteral("TS"));
            out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
            // Two plural forms, as English has; the pseudo catalogue is made for the windows.
            out.writeAttribute(QStringLiteral("language"), QStringLiteral("en_GB"));
            continue;
        }
        if (in.isStartElement()) {
            out.writeStartElement(in.name().toString());
            out.writeAttributes(in.attributes());
        } else if (in.isEndElement()) {
            out.writeEndElement();
        } else if (in.isCharacters() && !in.isWhitespace()) {
            out.writeCharacters(in.text().toString());
        }
    }
    return !in.hasError();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: pseudo_catalogue TEMPLATE.ts PSEUDO.ts\n", stderr);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fputs("pseudo_catalogue: cannot open the files\n", stderr);
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    if (!convert(in, out)) {
        std::fprintf(stderr, "pseudo_catalogue: %s\n", qPrintable(in.errorString()));
        return 1;
    }
    out.writeEndDocument();
    return 0;
}

#pragma once

#include <QString>
#include <QStringList>

namespace tonewick::test {

// A text a source file hands to the catalogue: in a call of tr(), translate() or the
// QT_TR_NOOP / QT_TRANSLATE_NOOP marks, as one string literal or several in a row.
struct SourceText {
    QString file;
    int line = 0;
    QString text; // as the program asks the catalogue for it: the literals joined, escapes read
};

// The texts the C++ source @p code (of @p file) hands to the catalogue.
QList<SourceText> sourceTexts(const QString& code, const QString& file);

} // namespace tonewick::test

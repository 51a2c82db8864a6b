#pragma once

#include <QString>
#include <QStringList>

namespace tonewick::test {

// The words of @p shown that reached the window outside every pseudo-translated part and are
// not allowed to: a text from the catalogue is all inside its marks. Allowed outside them, by
// one rule: what has no letter (numbers, signs), one character alone (a character being
// taught), a callsign (capitals and digits with both), the words of radio as they are sent on
// the air, the names of this program, its libraries and standards, and each language's name
// for itself.
QStringList untranslatedWords(const QString& shown);

} // namespace tonewick::test

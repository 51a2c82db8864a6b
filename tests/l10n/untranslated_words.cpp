#include "untranslated_words.h"

#include "l10n/languages.h"
#include "pseudo_text.h"

#include <QRegularExpression>

namespace tonewick::test {

namespace {

// Sent on the air as they stand, in every language: Q codes, prosigns, the standard word.
const QStringList kRadioWords = {
    QStringLiteral("CQ"),  QStringLiteral("DE"),    QStringLiteral("QSO"), QStringLiteral("QTH"),
    QStringLiteral("RST"), QStringLiteral("QSB"),   QStringLiteral("QRN"), QStringLiteral("QRM"),
    QStringLiteral("QRS"), QStringLiteral("QRQ"),   QStringLiteral("QRZ"), QStringLiteral("TU"),
    QStringLiteral("KN"),  QStringLiteral("AR"),    QStringLiteral("SK"),  QStringLiteral("BT"),
    QStringLiteral("BK"),  QStringLiteral("PARIS"), QStringLiteral("CW"),  QStringLiteral("5NN")};

// Names, which no language translates.
const QStringList kNames = {
    QStringLiteral("General MIDI"), QStringLiteral("Tonewick"), QStringLiteral("Quillex"),
    QStringLiteral("Qt"),           QStringLiteral("RtMidi"),   QStringLiteral("FluidSynth"),
    QStringLiteral("JACK"),         QStringLiteral("ALSA"),     QStringLiteral("PulseAudio"),
    QStringLiteral("PipeWire"),     QStringLiteral("MIDI")};

QStringList ownNames() {
    QStringList names{QStringLiteral("English")};
    for (const QString& language : l10n::catalogueLanguages()) {
        names << l10n::ownName(language);
    }
    return names;
}

bool isCallsign(const QString& word) {
    static const QRegularExpression kCall(QStringLiteral("^[A-Z0-9/]*[0-9][A-Z0-9/]*$"));
    return word.contains(QRegularExpression(QStringLiteral("[A-Z]"))) &&
           kCall.match(word).hasMatch();
}

bool allowed(const QString& word) {
    const bool hasLetter =
        std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
    return !hasLetter || word.size() == 1 || isCallsign(word) || kRadioWords.contains(word) ||
           kNames.contains(word);
}

} // namespace

QStringList untranslatedWords(const QString& shown) {
    QString rest = outsideMarks(shown);
    for (const QString& name : kNames + ownNames()) {
        rest.replace(name, QStringLiteral(" "));
    }
    QStringList words;
    static const QRegularExpression kWord(QStringLiteral("[\\w/'-]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    for (auto match = kWord.globalMatch(rest); match.hasNext();) {
        const QString word = match.next().captured();
        if (!allowed(word)) {
            words << word;
        }
    }
    return words;
}

} // namespace tonewick::test

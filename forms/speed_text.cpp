#include "forms/speed_text.h"

#include "l10n/text_locale.h"

#include <QObject>

namespace tonewick::forms {

namespace {

QString wpm(double wordsPerMinute) {
    return l10n::number(wordsPerMinute, 'g', 3);
}

} // namespace

QString speedText(int tickMs, const morse::GapSpacing& spacing) {
    const double characters = morse::characterWpm(tickMs);
    const double effective = morse::effectiveWpm(tickMs, spacing);
    return QObject::tr("%1 WPM characters \u00b7 %2 WPM effective \u00b7 %3 ms per tick")
        .arg(wpm(characters), wpm(effective))
        .arg(tickMs);
}

} // namespace tonewick::forms

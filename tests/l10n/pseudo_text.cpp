#include "pseudo_text.h"

#include <QHash>

#include <algorithm>

namespace tonewick::test {

namespace {

QChar accented(QChar c) {
    static const QHash<QChar, QChar> kAccents = {
        {u'a', u'á'}, {u'e', u'é'}, {u'i', u'î'}, {u'o', u'ö'}, {u'u', u'ü'},
        {u'c', u'ç'}, {u'n', u'ñ'}, {u's', u'š'}, {u'z', u'ž'}, {u'y', u'ý'},
        {u'A', u'Å'}, {u'E', u'É'}, {u'I', u'Î'}, {u'O', u'Ö'}, {u'U', u'Ü'},
        {u'C', u'Ç'}, {u'N', u'Ñ'}, {u'S', u'Š'}, {u'Z', u'Ž'}, {u'Y', u'Ý'}};
    return kAccents.value(c, c);
}

// How many characters of @p text from @p at the program reads as they are: a placeholder,
// a tag, an entity, a file pattern or extension; 0 for an ordinary character.
qsizetype keptLength(const QString& text, qsizetype at) {
    const QStringView rest = QStringView(text).mid(at);
    const QChar c = rest.front();
    if (c == u'%' && rest.size() > 1) {
        qsizetype end = rest[1] == u'L' ? 2 : 1;
        if (end < rest.size() && rest[end] == u'n') {
            return end + 1;
        }
        while (end < rest.size() && rest[end].isDigit()) {
            ++end;
        }
        return end > 1 && rest[end - 1].isDigit() ? end : 0;
    }
    if (c == u'<' || c == u'&') {
        const qsizetype end = rest.indexOf(c == u'<' ? u'>' : u';');
        const bool entity =
            c == u'&' && end > 1 && end < 10 && !rest.mid(1, end - 1).contains(u' ');
        if (c == u'<' ? end > 0 : entity) {
            return end + 1;
        }
        // A mnemonic: the letter after it stays, so that its key stays too.
        return c == u'&' && rest.size() > 1 ? 2 : 0;
    }
    const bool pattern = c == u'*' || (c == u'.' && rest.size() > 1 && rest[1].isLetter() &&
                                       (at == 0 || !text[at - 1].isLetterOrNumber()));
    if (pattern) {
        qsizetype end = 1;
        while (end < rest.size() &&
               (rest[end].isLetterOrNumber() || rest[end] == u'.' || rest[end] == u'*')) {
            ++end;
        }
        return end;
    }
    return 0;
}

} // namespace

QString bracketed(const QString& text) {
    return kPseudoOpen + text + kPseudoClose;
}

QString pseudoText(const QString& text) {
    // A text of items parted by "|" or ";;" (filter lists) is shown item by item.
    const QString parting = text.contains(u'|') ? QStringLiteral("|") : QStringLiteral(";;");
    if (text.contains(parting)) {
        QStringList items = text.split(parting);
        for (QString& item : items) {
            // A mask ("*.txt") is read by the program, not by the user.
            const bool words =
                std::any_of(item.begin(), item.end(), [](QChar c) { return c.isLetter(); }) &&
                !item.trimmed().startsWith(u'*');
            item = words ? pseudoText(item) : item;
        }
        return items.join(parting);
    }
    QString pseudo;
    qsizetype letters = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (const qsizetype kept = keptLength(text, at); kept > 0) {
            pseudo += text.mid(at, kept);
            at += kept;
            continue;
        }
        letters += text[at].isLetter() ? 1 : 0;
        pseudo += accented(text[at]);
        ++at;
    }
    // Longer languages take up to half as much room again; four tenths is a fair middle.
    return bracketed(pseudo + QString((letters * 4 + 9) / 10, u'~'));
}

QString outsideMarks(const QString& text) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kPseudoOpen) {
            ++depth;
        } else if (c == kPseudoClose) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0) {
            outside += c;
        }
    }
    return outside;
}

} // namespace tonewick::test

#include "source_texts.h"

#include <QRegularExpression>

namespace tonewick::test {

namespace {

// The escapes the sources use: quotes, backslashes, line breaks, tabs and \uXXXX.
QString unescaped(QStringView literal) {
    QString text;
    for (qsizetype at = 0; at < literal.size(); ++at) {
        if (literal[at] != u'\\' || at + 1 >= literal.size()) {
            text += literal[at];
            continue;
        }
        const QChar escape = literal[++at];
        if (escape == u'n') {
            text += u'\n';
        } else if (escape == u't') {
            text += u'\t';
        } else if (escape == u'u' && at + 4 < literal.size()) {
            text += QChar(literal.mid(at + 1, 4).toUShort(nullptr, 16));
            at += 4;
        } else {
            text += escape;
        }
    }
    return text;
}

// The string literals in a row from @p at (blanks and line breaks between them).
QString literalsFrom(const QString& code, qsizetype at) {
    static const QRegularExpression kLiteral(
        QStringLiteral("\\G\\s*\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QString text;
    for (auto match = kLiteral.match(code, at, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
         match.hasMatch();
         match = kLiteral.match(code, match.capturedEnd(), QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption)) {
        text += unescaped(match.capturedView(1));
    }
    return text;
}

} // namespace

QList<SourceText> sourceTexts(const QString& code, const QString& file) {
    // The calls, up to their text: tr("...", and translate("Context", "...".
    static const QRegularExpression kCalls[] = {
        QRegularExpression(QStringLiteral("(?<!\\w)(?:tr|QT_TR_NOOP)\\(")),
        QRegularExpression(
            QStringLiteral("(?<!\\w)(?:translate|QT_TRANSLATE_NOOP)\\(\\s*\"[^\"]*\"\\s*,"))};
    QList<SourceText> texts;
    for (const QRegularExpression& call : kCalls) {
        for (auto match = call.globalMatch(code); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QString text = literalsFrom(code, found.capturedEnd());
            if (!text.isEmpty()) {
                const auto line = code.left(found.capturedStart()).count(u'\n') + 1;
                texts.append({file, static_cast<int>(line), text});
            }
        }
    }
    return texts;
}

} // namespace tonewick::test

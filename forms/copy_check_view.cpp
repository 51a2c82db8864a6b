#include "forms/copy_check_view.h"

#include "l10n/text_locale.h"

#include <QObject>
#include <QStringList>

#include <vector>

namespace tonewick::forms {

namespace {

using copy::CopyCheck;
using copy::Mark;
using copy::MarkedChar;

const QString kGroupScheme = QStringLiteral("group:");
constexpr int kGroupsPerRow = 4;

QString characterText(char character) {
    return QString::fromLatin1(&character, 1);
}

QString escaped(char character) {
    return characterText(character).toHtmlEscaped();
}

const char* colourOf(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return "#1b7f3a";
    case Mark::Wrong:
        return "#c62828";
    case Mark::Missed:
        return "#a35a00";
    case Mark::Extra:
        return "#6a1b9a";
    }
    return "#000000";
}

QString signOf(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return QStringLiteral("&nbsp;");
    case Mark::Wrong:
        return QStringLiteral("x");
    case Mark::Missed:
        return QStringLiteral("^");
    case Mark::Extra:
        return QStringLiteral("+");
    }
    return {};
}

QString mistakeText(const MarkedChar& marked) {
    switch (marked.mark) {
    case Mark::Wrong:
        return QObject::tr("%1 copied as %2")
            .arg(characterText(marked.sent), characterText(marked.copied));
    case Mark::Missed:
        return QObject::tr("%1 missed").arg(characterText(marked.sent));
    case Mark::Extra:
        return QObject::tr("extra %1").arg(characterText(marked.copied));
    case Mark::Right:
        break;
    }
    return {};
}

QString cell(const QString& text) {
    return QStringLiteral("<td align=\"center\">%1</td>").arg(text);
}

// The one look of a mark, in the result's table and in a marked copy alike: its colour, and a
// wrong character also bold and underlined, so that it shows without colour too.
QString styled(const QString& text, Mark mark, bool emphasised) {
    const QString shown = emphasised ? QStringLiteral("<b><u>%1</u></b>").arg(text) : text;
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(QLatin1String(colourOf(mark)), shown);
}

QString markedCell(const QString& text, Mark mark, bool emphasised = false) {
    return cell(styled(text, mark, emphasised));
}

// A copied character as a marked copy shows it: what was copied, a sign for what was not.
QString inlineMark(const MarkedChar& marked) {
    switch (marked.mark) {
    case Mark::Right:
        return styled(escaped(marked.copied), marked.mark, false);
    case Mark::Wrong:
        return styled(escaped(marked.copied), marked.mark, true);
    case Mark::Missed:
        return styled(signOf(marked.mark), marked.mark, false);
    case Mark::Extra:
        return styled(signOf(marked.mark) + escaped(marked.copied), marked.mark, false);
    }
    return {};
}

QString groupTable(const std::vector<MarkedChar>& marks) {
    QString sentRow;
    QString copyRow;
    QString signRow;
    for (const MarkedChar& marked : marks) {
        const QString gap = QStringLiteral("_");
        sentRow += cell(marked.sent != 0 ? escaped(marked.sent) : gap);
        copyRow += markedCell(marked.copied != 0 ? escaped(marked.copied) : gap, marked.mark,
                              marked.mark == Mark::Wrong);
        signRow += markedCell(signOf(marked.mark), marked.mark);
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\" "
                          "style=\"font-family:monospace; font-size:large\">"
                          "<tr>%1</tr><tr>%2</tr><tr>%3</tr></table>")
        .arg(sentRow, copyRow, signRow);
}

QString groupCell(int index, const std::vector<MarkedChar>& marks) {
    return QStringLiteral("<td style=\"padding:6px\"><a href=\"%1\">%2</a>%3</td>")
        .arg(groupLink(index), QObject::tr("Group %1").arg(index + 1), groupTable(marks));
}

QString groupsTable(const std::vector<std::vector<MarkedChar>>& groups) {
    QString rows;
    for (std::size_t first = 0; first < groups.size(); first += kGroupsPerRow) {
        QString row;
        for (std::size_t i = first; i < std::min(groups.size(), first + kGroupsPerRow); ++i) {
            row += groupCell(static_cast<int>(i), groups[i]);
        }
        rows += QStringLiteral("<tr>%1</tr>").arg(row);
    }
    return QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(rows);
}

} // namespace

QString groupLink(int groupIndex) {
    return kGroupScheme + QString::number(groupIndex + 1);
}

int groupOfLink(const QString& link) {
    if (!link.startsWith(kGroupScheme)) {
        return -1;
    }
    bool ok = false;
    const int number = link.mid(kGroupScheme.size()).toInt(&ok);
    return ok && number >= 1 ? number - 1 : -1;
}

QString accuracyText(const CopyCheck& check) {
    const QString percent = l10n::number(check.accuracyPercent(), 'f', 0);
    const int extra = check.count(Mark::Extra);
    if (extra == 0) {
        //: %1 of the characters sent were copied right, %2 is the share in per cent
        return QObject::tr("%1 of %n characters sent right: %2 %", nullptr, check.sentCount)
            .arg(check.right)
            .arg(percent);
    }
    //: %2 is how many characters were copied where none was sent; they count against the score.
    return QObject::tr("%1 of %n characters sent right, %2 extra: %3 %", nullptr, check.sentCount)
        .arg(check.right)
        .arg(extra)
        .arg(percent);
}

QString uncheckedText(const CopyCheck& check) {
    if (check.uncheckedCount == 0) {
        return {};
    }
    return QObject::tr(" Your copy ran far past what was sent: its last %L1 characters were not "
                       "checked.")
        .arg(check.uncheckedCount);
}

QString mistakesText(const CopyCheck& check, const std::string& sent) {
    const auto groups = copy::marksByGroup(check, sent);
    QStringList sentences;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        QStringList mistakes;
        for (const MarkedChar& marked : groups[group]) {
            if (marked.mark != Mark::Right) {
                mistakes << mistakeText(marked);
            }
        }
        if (!mistakes.isEmpty()) {
            sentences << QObject::tr("Group %1: %2.").arg(group + 1).arg(mistakes.join(", "));
        }
    }
    return sentences.isEmpty() ? QObject::tr("No mistakes.") : sentences.join(' ');
}

QString markedCopyHtml(const CopyCheck& check) {
    QString marked;
    for (const MarkedChar& c : check.marks) {
        marked += inlineMark(c);
    }
    return marked;
}

QString copyCheckHtml(const CopyCheck& check, const std::string& sent) {
    const QString legend =
        QObject::tr("Each group shows what was sent above your copy. Under a mistake: "
                    "x wrong, ^ missed, + extra; _ stands for a character missing in a row. "
                    "Choose a group to hear it again.");
    return QStringLiteral("<p>%1</p><p>%2</p>%3")
        .arg(legend.toHtmlEscaped(), mistakesText(check, sent).toHtmlEscaped(),
             groupsTable(copy::marksByGroup(check, sent)));
}

} // namespace tonewick::forms

#include "forms/fist_table.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QStringList>
#include <QTableWidget>

#include <array>

namespace tonewick::forms {

// Named outside the unnamed namespace: lupdate gives a class there no context of its own.
class FistTableWords {
    Q_DECLARE_TR_FUNCTIONS(FistTable)
};

namespace {

struct Row {
    QString name;
    QString keyed;
    QString ideal;
    QString variation;
};

QString notMeasured() {
    return FistTableWords::tr("not measured");
}

QString number(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

QString percent(double share) {
    return FistTableWords::tr("%1 %").arg(number(100.0 * share, 0));
}

QString variationOf(const sending::Spread& spread) {
    return spread.count > 1 ? percent(spread.variation) : notMeasured();
}

Row spaceRow(const QString& name, const sending::Spread& spread, int ideal) {
    return {name,
            spread.count > 0 ? FistTableWords::tr("%1 dits").arg(number(spread.mean, 1))
                             : notMeasured(),
            FistTableWords::tr("%n dit(s)", nullptr, ideal), variationOf(spread)};
}

std::array<Row, 6> rowsOf(const sending::FistReport& report, double setWpm) {
    const bool measured = report.measured();
    const QString marks = report.ratioMeasured()
                              ? FistTableWords::tr("dits %1, dahs %2")
                                    .arg(variationOf(report.dits), variationOf(report.dahs))
                              : notMeasured();
    return {{{FistTableWords::tr("Speed"),
              measured ? FistTableWords::tr("%1 WPM").arg(number(report.wpm, 1)) : notMeasured(),
              FistTableWords::tr("%1 WPM").arg(number(setWpm, 0)), QString()},
             {FistTableWords::tr("Dah : dit"),
              report.ratioMeasured() ? number(report.dahRatio, 2) : notMeasured(),
              QStringLiteral("3"), marks},
             {FistTableWords::tr("Weight"),
              report.weightMeasured() ? percent(report.weight) : notMeasured(), percent(0.5),
              QString()},
             spaceRow(FistTableWords::tr("Element space"), report.elementGaps, 1),
             spaceRow(FistTableWords::tr("Character space"), report.characterGaps, 3),
             spaceRow(FistTableWords::tr("Word space"), report.wordGaps, 7)}};
}

} // namespace

void showFistTable(QTableWidget& table, const sending::FistReport& report, double setWpm) {
    const std::array<Row, 6> rows = rowsOf(report, setWpm);
    table.clear();
    table.setColumnCount(3);
    table.setRowCount(static_cast<int>(rows.size()));
    table.setHorizontalHeaderLabels({FistTableWords::tr("Keyed"), FistTableWords::tr("Ideal"),
                                     FistTableWords::tr("Varies by")});
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        table.setVerticalHeaderItem(r, new QTableWidgetItem(row.name));
        const QString cells[] = {row.keyed, row.ideal, row.variation};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table.setItem(r, c, item);
        }
    }
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

QString fistTableText(const sending::FistReport& report, double setWpm) {
    QStringList sentences;
    for (const Row& row : rowsOf(report, setWpm)) {
        if (row.variation.isEmpty()) {
            //: A row of the fist report read out: "Speed: 18.2 WPM, ideal 20 WPM."
            sentences
                << FistTableWords::tr("%1: %2, ideal %3.").arg(row.name, row.keyed, row.ideal);
        } else {
            //: A row of the fist report read out, with how much it varies: "Dah : dit: 2.8,
            //: ideal 3, varies by dits 12 %, dahs 9 %."
            sentences << FistTableWords::tr("%1: %2, ideal %3, varies by %4.")
                             .arg(row.name, row.keyed, row.ideal, row.variation);
        }
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace tonewick::forms

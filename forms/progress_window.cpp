#include "forms/progress_window.h"

#include "forms/progress_charts.h"
#include "forms/window_keys.h"
#include "l10n/text_locale.h"
#include "progress/check_record.h"
#include "progress/figures_text.h"
#include "progress/progress_service.h"

#include <QAbstractAxis>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTabBar>

namespace {

using tonewick::progress::ProgressService;

// Four weeks up to today: long enough to see a trend, short enough to see this month's.
constexpr int kDaysShownAtFirst = 28;

QString drillOf(int index) {
    switch (index) {
    case 1:
        return tonewick::progress::kLessonDrill;
    case 2:
        return tonewick::progress::kRandomDrill;
    case 3:
        return tonewick::progress::kSendingDrill;
    case 4:
        return tonewick::progress::kSprintDrill;
    case 5:
        return tonewick::progress::kRecognitionDrill;
    case 6:
        return tonewick::progress::kQsoDrill;
    default:
        return {};
    }
}

} // namespace

ProgressWindow::ProgressWindow(ProgressService& service, QWidget* parent)
    : QWidget(parent, Qt::Window), service_(service) {
    ui.setupUi(this);
    ui.fromEdit->setDisplayFormat(tonewick::l10n::dateFormat());
    ui.toEdit->setDisplayFormat(tonewick::l10n::dateFormat());
    const QDate today = QDate::currentDate();
    ui.fromEdit->setDate(today.addDays(1 - kDaysShownAtFirst));
    ui.toEdit->setDate(today);
    for (QChartView* view : chartViews()) {
        view->setRenderHint(QPainter::Antialiasing);
    }
    ui.chartTabs->tabBar()->setAccessibleName(tr("Chart"));
    connectControls();
    tonewick::forms::closeOnEscape(*this);
    stabilizeForm();
}

void ProgressWindow::connectControls() {
    connect(ui.fromEdit, &QDateEdit::dateChanged, this, &ProgressWindow::refresh);
    connect(ui.toEdit, &QDateEdit::dateChanged, this, &ProgressWindow::refresh);
    connect(ui.drillBox, &QComboBox::currentIndexChanged, this, &ProgressWindow::refresh);
    connect(ui.exportButton, &QPushButton::clicked, this, &ProgressWindow::chooseExportFile);
    connect(&service_, &ProgressService::figuresLoaded, this, &ProgressWindow::showFigures);
    connect(&service_, &ProgressService::exportFinished, this, &ProgressWindow::showExportResult);
    connect(&service_, &ProgressService::opened, this, &ProgressWindow::stabilizeForm);
    connect(&service_, &ProgressService::unavailable, this, &ProgressWindow::stabilizeForm);
    // A check or a QSO stored while the window is open shows at once.
    for (const auto stored : {&ProgressService::checkStored, &ProgressService::qsoStored}) {
        connect(&service_, stored, this, [this] {
            if (isVisible()) {
                refresh();
            }
        });
    }
}

tonewick::progress::ProgressQuery ProgressWindow::query() const {
    return {ui.fromEdit->date(), ui.toEdit->date(), drillOf(ui.drillBox->currentIndex())};
}

void ProgressWindow::setRange(const QDate& from, const QDate& to) {
    const QSignalBlocker blockFrom(ui.fromEdit);
    const QSignalBlocker blockTo(ui.toEdit);
    ui.fromEdit->setDate(from);
    ui.toEdit->setDate(to);
    refresh();
}

void ProgressWindow::refresh() {
    service_.requestFigures(query());
}

void ProgressWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void ProgressWindow::stabilizeForm() {
    const bool available = service_.isAvailable();
    ui.exportButton->setEnabled(available);
    if (!available) {
        ui.statusLabel->setText(service_.unavailableMessage());
    }
}

std::vector<QChartView*> ProgressWindow::chartViews() const {
    return {ui.characterChart, ui.dayChart,         ui.fistChart, ui.spacingChart,
            ui.sprintChart,    ui.recognitionChart, ui.qsoChart};
}

void ProgressWindow::showFigures(const tonewick::progress::ProgressFigures& figures) {
    using namespace tonewick::forms;
    using namespace tonewick::progress;
    // Each chart with its figures in words, which a screen reader reads as its description.
    const struct {
        QChartView* view;
        QChart* chart;
        QStringList lines;
    } charts[] = {
        {ui.characterChart, makeCharacterChart(figures), characterLines(figures)},
        {ui.dayChart, makeDayChart(figures), dayLines(figures)},
        {ui.fistChart, makeFistChart(figures), fistDayLines(figures)},
        {ui.spacingChart, makeSpacingChart(figures), fistDayLines(figures)},
        {ui.sprintChart, makeSprintChart(figures), sprintDayLines(figures)},
        {ui.recognitionChart, makeRecognitionChart(figures), recognitionDayLines(figures)},
        {ui.qsoChart, makeQsoChart(figures), qsoDayLines(figures)}};
    for (const auto& [view, chart, lines] : charts) {
        // setChart hands the new chart to the view; the old one is deleted here.
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
        //: what a chart says to a screen reader when the record has nothing for it
        view->setAccessibleDescription(lines.isEmpty() ? tr("none")
                                                       : lines.join(QStringLiteral("; ")));
    }
    // Wide enough for every character's label; the page scrolls sideways when the window
    // is narrower.
    const auto labelFont = ui.characterChart->chart()->axes(Qt::Horizontal).front()->labelsFont();
    ui.characterChart->setMinimumWidth(characterChartWidth(figures, labelFont));
    ui.confusionList->clear();
    for (const auto& confusion : figures.confusions) {
        ui.confusionList->addItem(describeConfusion(confusion));
    }
    ui.figuresText->setPlainText(figuresAsText(figures));
    emit figuresShown();
}

void ProgressWindow::chooseExportFile() {
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                          QStringLiteral("/tonewick-progress.csv");
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), start, tr("CSV files (*.csv)"));
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

void ProgressWindow::exportTo(const QString& path) {
    exportPath_ = path;
    ui.exportButton->setEnabled(false);
    ui.statusLabel->setText(tr("Exporting to %1...").arg(QDir::toNativeSeparators(path)));
    service_.exportCsv(query(), path);
}

void ProgressWindow::showExportResult(bool ok, const QString& message) {
    stabilizeForm();
    ui.statusLabel->setText(ok ? tr("Exported to %1.").arg(QDir::toNativeSeparators(exportPath_))
                               //: %1 is why, in a sentence of its own
                               : tr("The export failed: %1").arg(message));
}

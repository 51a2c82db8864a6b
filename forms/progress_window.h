#pragma once

#include "progress/record_figures.h"

#include "ui_progress_window.h"

#include <QWidget>

#include <vector>

namespace tonewick::progress {
class ProgressService;
}

/// @brief The Progress window: for a range of days and a drill, charts on tabs (accuracy per
/// character, weakest first; accuracy and characters sent per day; the sending drill's fist
/// score, speed and spaces per day; sprints and recognition per day), the most frequent
/// confusions in words, every figure as text, and the record exported as CSV. Figures are asked of
/// the record's thread and shown when they arrive; the window never waits for them.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(tonewick::progress::ProgressService& service,
                            QWidget* parent = nullptr);

    /// @brief What the controls choose.
    tonewick::progress::ProgressQuery query() const;
    /// @brief Sets the range shown (and asks for its figures).
    void setRange(const QDate& from, const QDate& to);
    /// @brief Exports the chosen range and drill to @p path; the status line tells the end.
    void exportTo(const QString& path);
    /// @brief Asks the record for the figures of the chosen range and drill.
    void refresh();

signals:
    /// @brief The figures on show were replaced.
    void figuresShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectControls();
    void chooseExportFile();
    void showFigures(const tonewick::progress::ProgressFigures& figures);
    void showExportResult(bool ok, const QString& message);
    void stabilizeForm();
    std::vector<QChartView*> chartViews() const;

    Ui::ProgressWindow ui;
    tonewick::progress::ProgressService& service_;
    QString exportPath_;
};

#pragma once

#include "playback/output_catalog.h"

#include "ui_output_dialog.h"

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>
#include <QString>

#include <optional>
#include <vector>

namespace tonewick::forms {

/// @brief Lists every sound output, the one in use marked, and lets the user pick another.
class OutputDialog : public QDialog {
    Q_OBJECT
public:
    OutputDialog(std::vector<playback::OutputChoice> outputs, const QString& outputInUse,
                 QWidget* parent = nullptr);
    /// @brief The outputs as a listing on another thread finds them: until it answers, the
    /// list says it is looking, and Cancel works.
    OutputDialog(QFuture<std::vector<playback::OutputChoice>> outputs, const QString& outputInUse,
                 QWidget* parent = nullptr);

    /// @brief The output picked, when it is not the one in use.
    std::optional<playback::OutputChoice> changedChoice() const;
    /// @brief The output in use, when it was picked again (a sound server that came back).
    std::optional<playback::OutputChoice> choiceInUse() const;

    /// @brief Row of the output in use; -1 when none of the listed ones is.
    int inUseRow() const { return inUseRow_; }
    /// @brief True until the outputs are listed.
    bool isLooking() const { return looking_; }

private:
    void showLooking();
    void fillList();

    Ui::OutputDialog ui;
    QFutureWatcher<std::vector<playback::OutputChoice>> listing_;
    QString outputInUse_;
    std::vector<playback::OutputChoice> outputs_;
    int inUseRow_ = -1;
    bool looking_ = true;
};

} // namespace tonewick::forms

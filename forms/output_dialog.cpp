#include "forms/output_dialog.h"

#include "forms/output_names.h"

#include <QFont>
#include <QListWidgetItem>
#include <QPushButton>

#include <utility>

namespace tonewick::forms {

namespace {

bool isOutputInUse(const playback::OutputChoice& choice, const QString& outputInUse) {
    return QString::fromStdString(choice.displayName) == outputInUse ||
           (!choice.portName.empty() && QString::fromStdString(choice.portName) == outputInUse);
}

} // namespace

OutputDialog::OutputDialog(std::vector<playback::OutputChoice> outputs, const QString& outputInUse,
                           QWidget* parent)
    : OutputDialog(QtFuture::makeReadyFuture(std::move(outputs)), outputInUse, parent) {}

OutputDialog::OutputDialog(QFuture<std::vector<playback::OutputChoice>> outputs,
                           const QString& outputInUse, QWidget* parent)
    : QDialog(parent), outputInUse_(outputInUse) {
    ui.setupUi(this);
    ui.inUseLabel->setText(
        tr("In use: %1").arg(outputInUse.isEmpty() ? tr("none") : outputShownName(outputInUse)));
    if (outputs.isFinished()) {
        outputs_ = outputs.result();
        fillList();
        return;
    }
    showLooking();
    connect(&listing_, &QFutureWatcher<std::vector<playback::OutputChoice>>::finished, this,
            [this] {
                outputs_ = listing_.result();
                fillList();
            });
    listing_.setFuture(std::move(outputs));
}

// A JACK server may take its time to answer the probe; the dialog stays usable meanwhile.
void OutputDialog::showLooking() {
    auto* item = new QListWidgetItem(tr("Looking for sound outputs\u2026"), ui.outputList);
    item->setFlags(Qt::ItemIsEnabled);
    ui.buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void OutputDialog::fillList() {
    looking_ = false;
    ui.outputList->clear();
    ui.buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    for (const auto& choice : outputs_) {
        auto* item = new QListWidgetItem(
            outputShownName(QString::fromStdString(choice.displayName)), ui.outputList);
        if (inUseRow_ < 0 && isOutputInUse(choice, outputInUse_)) {
            inUseRow_ = ui.outputList->row(item);
            item->setText(tr("%1 (in use)").arg(item->text()));
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    if (inUseRow_ >= 0) {
        ui.outputList->setCurrentRow(inUseRow_);
    }
}

std::optional<playback::OutputChoice> OutputDialog::choiceInUse() const {
    const auto selected = ui.outputList->selectedItems();
    if (selected.isEmpty() || inUseRow_ < 0 || ui.outputList->row(selected.front()) != inUseRow_) {
        return std::nullopt;
    }
    return outputs_[static_cast<std::size_t>(inUseRow_)];
}

std::optional<playback::OutputChoice> OutputDialog::changedChoice() const {
    // The selection, not the current row: a list that merely got the focus has a current
    // row the user never chose.
    const auto selected = ui.outputList->selectedItems();
    if (looking_ || selected.isEmpty()) {
        return std::nullopt;
    }
    const int row = ui.outputList->row(selected.front());
    if (row == inUseRow_ || row >= static_cast<int>(outputs_.size())) {
        return std::nullopt;
    }
    return outputs_[static_cast<std::size_t>(row)];
}

} // namespace tonewick::forms

#include "forms/output_dialog.h"

#include <QFont>
#include <QListWidgetItem>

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
    : QDialog(parent), outputs_(std::move(outputs)) {
    ui.setupUi(this);
    ui.inUseLabel->setText(tr("In use: %1").arg(outputInUse.isEmpty() ? tr("none") : outputInUse));
    fillList(outputInUse);
}

void OutputDialog::fillList(const QString& outputInUse) {
    for (const auto& choice : outputs_) {
        auto* item = new QListWidgetItem(QString::fromStdString(choice.displayName), ui.outputList);
        if (inUseRow_ < 0 && isOutputInUse(choice, outputInUse)) {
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
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    const int row = ui.outputList->row(selected.front());
    if (row == inUseRow_ || row >= static_cast<int>(outputs_.size())) {
        return std::nullopt;
    }
    return outputs_[static_cast<std::size_t>(row)];
}

} // namespace tonewick::forms

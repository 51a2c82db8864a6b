#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tonewick::loading {
class FileLoader;
}

namespace tonewick::forms {

/// @brief The progress dialog of a file loader's loads (File > Open's, the Sprint window's
/// list). A load that takes longer than about half a second shows it; its Cancel (or Escape)
/// cancels the load. It blocks no window, so that Stop stays within reach while a file loads.
class FileLoadProgress : public QObject {
    Q_OBJECT
public:
    /// @brief Follows @p loader's loads; @p window is the dialog's parent, @p title its caption.
    FileLoadProgress(loading::FileLoader& loader, QWidget* window, QString title);
    ~FileLoadProgress() override;

    /// @brief The dialog of the running load; null when none runs.
    QProgressDialog* dialog() const { return dialog_.get(); }

    /// @brief Delay before the dialog shows; shorter loads never show it.
    static constexpr int kDelayMs = 500;

private:
    void show(const QString& name);

    loading::FileLoader& loader_;
    QWidget* window_;
    QString title_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace tonewick::forms

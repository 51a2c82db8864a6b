#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tonewick::loading {
class FileLoader;
}

namespace tonewick::app {

/// @brief The progress dialog of a file loader's loads. A load that takes longer than about
/// half a second shows it; its Cancel (or Escape) cancels the load. It blocks no window, so
/// that Stop stays within reach while a file loads.
class FileLoadProgress : public QObject {
    Q_OBJECT
public:
    /// @brief Follows @p loader's loads; @p window is the dialog's parent.
    FileLoadProgress(loading::FileLoader& loader, QWidget* window);
    ~FileLoadProgress() override;

    /// @brief The dialog of the running load; null when none runs.
    QProgressDialog* dialog() const { return dialog_.get(); }

    /// @brief Delay before the dialog shows; shorter loads never show it.
    static constexpr int kDelayMs = 500;

private:
    void show(const QString& name);

    loading::FileLoader& loader_;
    QWidget* window_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace tonewick::app

#pragma once

#include "app/file_script.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QProgressDialog;
class QWidget;

namespace tonewick::app {

/// @brief What a load on the worker thread ends with: a script, or the error to show.
struct LoadOutcome {
    std::optional<std::string> script;
    QString error;
};

/// @brief Loads a text file into a tone script on a worker thread, so that no file is large
/// enough to freeze the window. A load that takes longer than about half a second shows a
/// progress dialog whose Cancel ends it; a cancelled or failed load gives no script. One load
/// runs at a time.
class FileLoader : public QObject {
    Q_OBJECT
public:
    /// @brief How a name becomes a script; empty: loadFileScript with the spacing start()
    /// is given. Tests give another way.
    using LoadFunction = std::function<std::optional<std::string>(const std::string& name,
                                                                  const LoadProgress& keepGoing)>;

    /// @brief @p window is the progress dialog's parent.
    explicit FileLoader(QWidget* window, LoadFunction load = {});
    /// @brief Cancels a running load and waits for its worker.
    ~FileLoader() override;

    /// @brief Starts loading file @p name, its gaps spaced by @p spacing; false, and
    /// nothing done, while a load runs.
    bool start(const QString& name, const morse::GapSpacing& spacing = {});
    /// @brief Ends a running load as the dialog's Cancel does.
    void cancel();
    bool isLoading() const { return loading_; }
    /// @brief The script of the last successful load, moved out: it may be very large.
    std::string takeScript();
    /// @brief The progress dialog of the running load; null when none runs.
    QProgressDialog* progressDialog() const { return dialog_.get(); }

    /// @brief Delay before the progress dialog shows; shorter loads never show it.
    static constexpr int kProgressDelayMs = 500;

signals:
    /// @brief The load succeeded; takeScript() gives the finished script.
    void loaded();
    /// @brief The load failed with the error text @p message; nothing was loaded.
    void failed(const QString& message);
    /// @brief The user cancelled the load; nothing was loaded.
    void cancelled();
    /// @brief A load started or ended.
    void loadingChanged(bool loading);

private:
    void showProgress(const QString& name);
    void finish();

    QWidget* window_;
    LoadFunction load_;
    QFutureWatcher<LoadOutcome> watcher_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool loading_ = false;
    std::string script_;
};

} // namespace tonewick::app

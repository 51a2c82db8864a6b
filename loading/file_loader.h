#pragma once

#include "loading/file_script.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace tonewick::loading {

/// @brief What a load on the worker thread ends with: a script, or the error to show.
struct LoadOutcome {
    std::optional<std::string> script;
    QString error;
};

/// @brief Loads a text file into a tone script on a worker thread, so that no file is large
/// enough to freeze the thread that asks. It reports how far the load has come; a cancelled
/// or failed load gives no script. One load runs at a time.
class FileLoader : public QObject {
    Q_OBJECT
public:
    /// @brief How a name becomes a script; empty: loadFileScript with the spacing start()
    /// is given. Tests give another way.
    using LoadFunction = std::function<std::optional<std::string>(const std::string& name,
                                                                  const LoadProgress& keepGoing)>;

    explicit FileLoader(LoadFunction load = {}, QObject* parent = nullptr);
    /// @brief Cancels a running load and waits for its worker.
    ~FileLoader() override;

    /// @brief Starts loading file @p name, its gaps spaced by @p spacing; false, and
    /// nothing done, while a load runs.
    bool start(const QString& name, const morse::GapSpacing& spacing = {});
    /// @brief Starts a load of @p name by @p load, for this load only (a list file read into
    /// its lines, say); false, and nothing done, while a load runs.
    bool start(const QString& name, LoadFunction load);
    /// @brief Ends a running load between two chunks.
    void cancel();
    bool isLoading() const { return loading_; }
    /// @brief The script of the last successful load, moved out: it may be very large.
    std::string takeScript();

    /// @brief The steps progressChanged() counts up to.
    static constexpr int kProgressSteps = 1000;

signals:
    /// @brief A load of file @p name started.
    void started(const QString& name);
    /// @brief The running load has come @p steps of kProgressSteps far.
    void progressChanged(int steps);
    /// @brief The load succeeded; takeScript() gives the finished script.
    void loaded();
    /// @brief The load failed with the error text @p message; nothing was loaded.
    void failed(const QString& message);
    /// @brief The load was cancelled; nothing was loaded.
    void cancelled();
    /// @brief A load started or ended.
    void loadingChanged(bool loading);

private:
    void finish();

    LoadFunction load_;
    QFutureWatcher<LoadOutcome> watcher_;
    bool loading_ = false;
    std::string script_;
};

} // namespace tonewick::loading

#include "app/command_line_export.h"
#include "app/command_line_words.h"

#include "app/stop_signals.h"
#include "export/export_format.h"
#include "export/script_export.h"
#include "export/spoken_set_job.h"
#include "l10n/error_words.h"
#include "l10n/loading_words.h"
#include "loading/file_script.h"
#include "loading/io_error.h"
#include "settings/user_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include <unistd.h>

namespace tonewick::app {
namespace {

constexpr int kExitFailure = 1;

class Failure {
public:
    explicit Failure(QString text) : text(std::move(text)) {}
    QString text;
};

exporter::ExportSettings exportSettings(const ExportRequest& request,
                                        const settings::UserSettings& user) {
    exporter::ExportSettings settings;
    settings.tickMs = request.tickMs.value_or(user.tickMs);
    settings.sound = user.sound;
    settings.sound.note = request.note.value_or(user.sound.note);
    settings.sound.program = request.program.value_or(user.sound.program);
    settings.sound = withBandRequest(settings.sound, request.band);
    settings.seed = request.band.seed;
    settings.levelDb = user.synthLevelDb;
    return settings;
}

// Read until a stop signal comes.
bool notStopped(double /*fraction*/) {
    return StopSignals::caught() == 0;
}

// The one loading path the window takes too: the same line breaks, the same memory check.
// Nothing when a stop signal came meanwhile.
std::optional<std::string> readScript(const ExportRequest& request,
                                      const morse::GapSpacing& spacing,
                                      const loading::FreeMemory& freeMemory) {
    try {
        return loading::loadFileScript(QFile::encodeName(request.input).toStdString(), notStopped,
                                       spacing, freeMemory);
    } catch (const loading::InOutError& error) {
        //: %1 is the file named on the command line, %2 why it cannot be read
        throw Failure(CommandLineWords::tr("Cannot read %1: %2")
                          .arg(request.input, l10n::ioErrorText(error)));
    }
}

// A terminal watching gets a percentage that overwrites itself; a script's log gets nothing.
class ProgressLine {
public:
    explicit ProgressLine(const QString& output)
        : shown_(::isatty(STDERR_FILENO) == 1), output_(output) {}
    ~ProgressLine() {
        if (shown_ && percent_ >= 0) {
            std::fputs("\n", stderr);
        }
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // A stop signal cancels the export, which then removes what it wrote.
    bool operator()(double fraction) {
        const int percent = static_cast<int>(fraction * 100);
        if (shown_ && percent != percent_) {
            percent_ = percent;
            //: a line that counts up while the command line exports: %1 is the file written,
            //: %2 how much of it is done, in per cent
            const QString line =
                CommandLineWords::tr("Exporting %1: %2%").arg(output_).arg(percent);
            std::fprintf(stderr, "\r%s", line.toLocal8Bit().constData());
            std::fflush(stderr);
        }
        return notStopped(fraction);
    }

private:
    bool shown_;
    QString output_;
    int percent_ = -1;
};

// The items are read and said first (a tenth of the line), then the file is written.
void exportSpokenSet(const ExportRequest& request, const settings::UserSettings& user,
                     const exporter::ExportSettings& settings) {
    const exporter::SpokenSetExport set = exporter::spokenSetExport(
        spokenSetRequest(*request.spoken, request.tickMs, request.band, user), settings);
    ProgressLine progress(request.output);
    const double share = set.job.preparedShare;
    try {
        exporter::checkSpokenSetTarget(request.output);
        const std::optional<exporter::ExportTimeline> timeline = set.job.prepareTimeline(
            [&progress, share](double fraction) { return progress(fraction * share); });
        exporter::ExportSettings withTags = set.settings;
        withTags.tags = set.job.tags;
        if (timeline &&
            exporter::exportTimeline(request.output, *timeline, withTags,
                                     [&progress, share](double fraction) {
                                         return progress(share + fraction * (1.0 - share));
                                     })) {
            progress(1.0);
        }
    } catch (const exporter::ExportError& error) {
        throw Failure(QString::fromStdString(error.what()));
    }
}

void exportFile(const ExportRequest& request, const loading::FreeMemory& freeMemory) {
    if (!exporter::exportFormatOf(request.output)) {
        throw Failure(exporter::unknownFormatText(request.output));
    }
    const settings::UserSettings user =
        settings::readUserSettings(*settings::openUserSettingsFile());
    const exporter::ExportSettings settings = exportSettings(request, user);
    if (request.spoken) {
        exportSpokenSet(request, user, settings);
        return;
    }
    std::optional<std::string> script = readScript(
        request,
        morse::farnsworthSpacing(settings.tickMs, request.effectiveWpm.value_or(user.effectiveWpm)),
        freeMemory);
    if (!script) {
        return;
    }
    ProgressLine progress(request.output);
    try {
        if (exporter::exportScript(request.output,
                                   std::make_shared<const std::string>(std::move(*script)),
                                   settings, std::ref(progress))) {
            progress(1.0);
        }
    } catch (const exporter::ExportError& error) {
        throw Failure(l10n::errorText(error));
    }
}

} // namespace

int runExport(const ExportRequest& request, const loading::FreeMemory& freeMemory) {
    StopSignals stopSignals;
    try {
        exportFile(request, freeMemory);
        stopSignals.endByCaughtSignal();
        return 0;
    } catch (const Failure& failure) {
        std::fputs(QStringLiteral("tonewick: %1\n").arg(failure.text).toLocal8Bit().constData(),
                   stderr);
    } catch (const std::exception& error) {
        std::fputs(
            QStringLiteral("tonewick: %1\n").arg(l10n::errorText(error)).toLocal8Bit().constData(),
            stderr);
    }
    return kExitFailure;
}

} // namespace tonewick::app

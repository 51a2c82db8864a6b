#include "settings/settings_store.h"

#include "l10n/write_words.h"

#include "storage/write_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace tonewick::settings {

// QSettings writes its file later, on an event of its own, and only keeps an error in
// status(), where nothing would look. The watch writes at that moment itself and looks.
class SettingsWriteWatch : public QObject {
public:
    explicit SettingsWriteWatch(QSettings& file) : file_(file) { file_.installEventFilter(this); }

    void setTell(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }

    // status() keeps the first error for good, so it is told once, as it should be.
    void look() {
        if (!told_ && tell_ && file_.status() == QSettings::AccessError) {
            told_ = true;
            tell_(settingsNotWrittenText(file_.fileName()));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &file_ && event->type() == QEvent::UpdateRequest) {
            file_.sync();
            look();
        }
        return false;
    }

private:
    QSettings& file_;
    std::function<void(const QString&)> tell_;
    bool told_ = false;
};

namespace {

// A settings file is a few kilobytes; the disk is asked for as much room.
constexpr std::size_t kProbeBytes = 16384;

QString whyNotWritten(const QString& fileName) {
    const QFileInfo file(fileName);
    if (file.isDir()) {
        //: the middle of a sentence: why the settings file cannot be written
        return QCoreApplication::translate("Settings", "a folder has its name");
    }
    const int problem =
        storage::writeProblem(QFile::encodeName(file.absolutePath()).toStdString(),
                              static_cast<std::size_t>(std::max<qint64>(file.size(), kProbeBytes)));
    if (problem == 0) {
        //: the middle of a sentence: why the settings file cannot be written
        return QCoreApplication::translate("Settings", "the file cannot be written");
    }
    return l10n::writeProblemText(problem);
}

} // namespace

QString settingsNotWrittenText(const QString& fileName) {
    //: %1 is the settings file, %2 why it cannot be written
    return QCoreApplication::translate(
               "Settings",
               "Tonewick cannot save its settings in %1: %2. What you change stays in use "
               "until Tonewick ends, and is saved as soon as the file can be written.")
        .arg(fileName, whyNotWritten(fileName));
}

SettingsStore::SettingsStore() : SettingsStore(openUserSettingsFile()) {}

SettingsStore::SettingsStore(std::shared_ptr<QSettings> file)
    : file_(std::move(file)), watch_(std::make_unique<SettingsWriteWatch>(*file_)) {}

SettingsStore::~SettingsStore() = default;

UserSettings SettingsStore::read() const {
    return readUserSettings(*file_);
}

void SettingsStore::write(const UserSettings& settings) {
    writeUserSettings(*file_, settings);
    watch_->look();
}

void SettingsStore::whenWriteFails(std::function<void(const QString& message)> tell) {
    watch_->setTell(std::move(tell));
}

} // namespace tonewick::settings

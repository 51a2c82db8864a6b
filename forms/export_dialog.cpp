#include "forms/export_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace tonewick::forms {
namespace {

QString suffixOfFilter(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

QString askExportTarget(QWidget* parent, const QString& loadedFile, const QString& description) {
    QString title = QObject::tr("Export");
    if (!description.isEmpty()) {
        //: %1 is what the export writes: "the loaded file cq.txt", "the last groups of lesson 5"
        title = QObject::tr("Export %1").arg(description);
    }
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QObject::tr("WAV audio (*.wav)"), QObject::tr("FLAC audio (*.flac)"),
                           QObject::tr("Ogg Vorbis audio (*.ogg)"),
                           QObject::tr("MIDI file (*.mid)"), QObject::tr("MP3 audio (*.mp3)"),
                           QObject::tr("Opus audio (*.opus)")});
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    if (!loadedFile.isEmpty()) {
        const QFileInfo loaded(loadedFile);
        dialog.setDirectory(loaded.absolutePath());
        dialog.selectFile(loaded.completeBaseName() + QStringLiteral(".wav"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace tonewick::forms

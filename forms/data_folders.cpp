#include "forms/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tonewick::forms {

std::vector<std::string> programDataFolders() {
    std::vector<std::string> folders;
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("tonewick"),
                                   QStandardPaths::LocateDirectory)) {
        folders.push_back(folder.toStdString());
    }
    folders.push_back(QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../share/tonewick"))
                          .toStdString());
    return folders;
}

} // namespace tonewick::forms

#include "forms/directory_list.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QTreeWidget>

namespace tonewick::forms {

namespace {

constexpr int kPathRole = Qt::UserRole;

// The folders from the root down to @p folder, @p folder last.
QStringList foldersDownTo(const QString& folder) {
    QStringList chain;
    QDir dir(folder);
    do {
        chain.prepend(dir.absolutePath());
    } while (dir.cdUp());
    return chain;
}

QString rowText(const QString& path) {
    const QString name = QDir(path).dirName();
    return QDir(path).isRoot() ? QDir::toNativeSeparators(path) : name;
}

QTreeWidgetItem* addRow(QTreeWidget& list, QTreeWidgetItem* above, const QString& path,
                        QStyle::StandardPixmap icon) {
    auto* item = above != nullptr ? new QTreeWidgetItem(above) : new QTreeWidgetItem(&list);
    item->setText(0, rowText(path));
    item->setData(0, kPathRole, path);
    item->setIcon(0, QApplication::style()->standardIcon(icon));
    return item;
}

} // namespace

void showFolder(QTreeWidget& list, const QString& folder) {
    list.clear();
    QTreeWidgetItem* current = nullptr;
    for (const QString& path : foldersDownTo(folder)) {
        current = addRow(list, current, path, QStyle::SP_DirOpenIcon);
    }
    const QDir dir(folder);
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        addRow(list, current, dir.absoluteFilePath(name), QStyle::SP_DirClosedIcon);
    }
    list.expandAll();
    list.setCurrentItem(current);
    list.scrollToItem(current);
}

QString nearestExistingFolder(const QString& folder) {
    // QDir::cdUp() refuses to move into a parent that is gone, so the path is cut by hand.
    QString path = QDir(folder).absolutePath();
    while (!QFileInfo(path).isDir() && !QDir(path).isRoot()) {
        path = QFileInfo(path).path();
    }
    return path;
}

QString folderOf(const QTreeWidgetItem& item) {
    return item.data(0, kPathRole).toString();
}

} // namespace tonewick::forms

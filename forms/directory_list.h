#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

/// @brief The Load File window's directory list, drawn the way a directory list box draws
/// one: the folders from the root down to the current folder, each inside the one above
/// it, then the current folder's subfolders.
namespace tonewick::forms {

/// @brief Shows @p folder (an absolute path) in @p list and makes its row the current one.
void showFolder(QTreeWidget& list, const QString& folder);

/// @brief @p folder made absolute, or the nearest folder above it that exists; the root
/// when none does. Climbs by path, so any number of vanished levels is passed over.
QString nearestExistingFolder(const QString& folder);

/// @brief The full path of the folder a row of the list stands for.
QString folderOf(const QTreeWidgetItem& item);

} // namespace tonewick::forms

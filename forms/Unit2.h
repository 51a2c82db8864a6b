#pragma once

#include "ui_Unit2.h"

#include <QFileSystemModel>
#include <QHash>
#include <QString>
#include <QWidget>

class QTreeWidgetItem;

/// @brief The Load File window: the user picks a text file by drive, folder, filter and
/// file, or types its name, and says which file to load. Always on top.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    /// @brief The folder the directory list has open and the file list lists.
    QString directory() const { return directory_; }
    /// @brief The filter chosen, by its place in the filter list.
    int filterIndex() const;
    /// @brief Opens @p folder (or its nearest ancestor that exists; none: stays) and
    /// chooses the filter at @p filter, as the user left them.
    void restoreFolderAndFilter(const QString& folder, int filter);
    /// @brief While a file loads, Load File does nothing.
    void setLoading(bool loading);

signals:
    /// @brief Load File: the name typed or picked, to be read (possibly empty).
    void fileChosen(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpLists();
    void makeFileModel();
    void connectHandlers();
    void fillDrives();
    void fillFilters();

    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FilterComboBox1Change();
    void FileListBox1Click();
    void Button1Click();

    void openFolder(const QString& folder);
    void folderChosen(QTreeWidgetItem* item);
    void showDriveOf(const QString& folder);

    Ui::TForm2 ui;
    bool loading_ = false;              ///< a file chosen before is still loading
    QFileSystemModel* files_ = nullptr; // a child of this window
    QString directory_;
    // The folder last open on each drive, by the drive's mount point: going back to a drive
    // goes back to that folder, as each drive kept its own current folder.
    QHash<QString, QString> lastFolderOnDrive_;
};

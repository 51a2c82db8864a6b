#include "forms/Unit2.h"

#include "forms/caption_fit.h"
#include "forms/command.h"
#include "forms/design_fonts.h"
#include "forms/directory_list.h"
#include "forms/drive_list.h"
#include "forms/file_filter.h"
#include "forms/fixed_height_delegate.h"
#include "forms/window_keys.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDirectoryItemHeight = 16;
constexpr int kFileItemHeight = 15;

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    ui.setupUi(this);
    move(205, 243);
    tonewick::forms::applyDesignFont(*this, 11);
    tonewick::forms::fitCaptions(*this);
    setUpLists();
    fillDrives();
    fillFilters();
    connectHandlers();
    FilterComboBox1Change();
    openFolder(QDir::currentPath());
}

void TForm2::setUpLists() {
    using tonewick::forms::FixedHeightDelegate;
    ui.DirectoryListBox1->setItemDelegate(
        new FixedHeightDelegate(kDirectoryItemHeight, ui.DirectoryListBox1));
    ui.FileListBox1->setItemDelegate(new FixedHeightDelegate(kFileItemHeight, ui.FileListBox1));
    makeFileModel();
}

// A file model that watched folders which then vanished drops living folders from its tree
// as it catches up with the removals, leaving the file list on no folder at all; a fresh one
// knows nothing of them.
void TForm2::makeFileModel() {
    auto* files = new QFileSystemModel(this);
    files->setFilter(QDir::Files);
    // Files the mask leaves out are not listed at all, rather than listed greyed.
    files->setNameFilterDisables(false);
    QItemSelectionModel* oldSelection = ui.FileListBox1->selectionModel();
    ui.FileListBox1->setModel(files);
    if (files_ != nullptr) {
        files->setNameFilters(files_->nameFilters());
        // Not from within a signal the old model may be sending.
        files_->deleteLater();
        oldSelection->deleteLater();
    }
    files_ = files;
}

void TForm2::connectHandlers() {
    using tonewick::forms::command;
    connect(ui.DriveComboBox1, &QComboBox::activated, this,
            command(this, &TForm2::DriveComboBox1Change));
    connect(ui.DirectoryListBox1, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { folderChosen(item); });
    connect(ui.FilterComboBox1, &QComboBox::activated, this,
            command(this, &TForm2::FilterComboBox1Change));
    connect(ui.FileListBox1, &QListView::clicked, this, command(this, &TForm2::FileListBox1Click));
    connect(ui.FileListBox1, &QListView::activated, this,
            command(this, &TForm2::FileListBox1Click));
    connect(ui.Button1, &QPushButton::clicked, this, command(this, &TForm2::Button1Click));
    // Enter in the name box or on a file loads it, as Load File does.
    connect(ui.Edit1, &QLineEdit::returnPressed, this, command(this, &TForm2::Button1Click));
    ui.FileListBox1->installEventFilter(this);
    tonewick::forms::closeOnEscape(*this);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.FileListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            ui.FileListBox1->currentIndex().isValid()) {
            tonewick::forms::runCommand(
                [this] {
                    FileListBox1Click();
                    Button1Click();
                },
                this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// One load at a time: Load File waits while one runs.
void TForm2::setLoading(bool loading) {
    loading_ = loading;
    ui.Button1->setEnabled(!loading);
}

void TForm2::fillDrives() {
    ui.DriveComboBox1->clear();
    for (const QStorageInfo& volume : tonewick::forms::userVolumes()) {
        ui.DriveComboBox1->addItem(tonewick::forms::driveText(volume), volume.rootPath());
    }
    showDriveOf(directory_);
}

void TForm2::fillFilters() {
    const auto filters = tonewick::forms::parseFileFilters(tr(tonewick::forms::kLoadFileFilter));
    for (const auto& filter : filters) {
        ui.FilterComboBox1->addItem(filter.description, filter.masks);
    }
}

void TForm2::showEvent(QShowEvent* event) {
    // Drives come and go and folders change while the window is hidden.
    fillDrives();
    openFolder(directory_);
    QWidget::showEvent(event);
}

void TForm2::DriveComboBox1Change() {
    const QString drive = ui.DriveComboBox1->currentData(kPathRole).toString();
    openFolder(lastFolderOnDrive_.value(drive, drive));
}

void TForm2::folderChosen(QTreeWidgetItem* item) {
    if (item != nullptr) {
        openFolder(tonewick::forms::folderOf(*item));
    }
}

void TForm2::openFolder(const QString& folder) {
    // A folder can go while the window is hidden or between listing and choosing it (a
    // stick pulled out): the lists then open the nearest folder above it that is left.
    const QString wanted = QDir(folder).absolutePath();
    directory_ = tonewick::forms::nearestExistingFolder(wanted);
    if (directory_ != wanted) {
        makeFileModel();
    }
    tonewick::forms::showFolder(*ui.DirectoryListBox1, directory_);
    lastFolderOnDrive_.insert(QStorageInfo(directory_).rootPath(), directory_);
    showDriveOf(directory_);
    DirectoryListBox1Change();
}

void TForm2::showDriveOf(const QString& folder) {
    const int index = ui.DriveComboBox1->findData(QStorageInfo(folder).rootPath(), kPathRole);
    if (index >= 0) {
        ui.DriveComboBox1->setCurrentIndex(index);
    }
}

void TForm2::DirectoryListBox1Change() {
    // The model reads the folder on a thread of its own and fills the list as it goes.
    ui.FileListBox1->setRootIndex(files_->setRootPath(directory_));
}

void TForm2::FilterComboBox1Change() {
    files_->setNameFilters(ui.FilterComboBox1->currentData(kPathRole).toStringList());
}

int TForm2::filterIndex() const {
    return ui.FilterComboBox1->currentIndex();
}

void TForm2::restoreFolderAndFilter(const QString& folder, int filter) {
    if (filter >= 0 && filter < ui.FilterComboBox1->count()) {
        ui.FilterComboBox1->setCurrentIndex(filter);
        FilterComboBox1Change();
    }
    if (!folder.isEmpty()) {
        openFolder(folder);
    }
}

void TForm2::FileListBox1Click() {
    const QModelIndex index = ui.FileListBox1->currentIndex();
    if (index.isValid()) {
        ui.Edit1->setText(QDir::toNativeSeparators(files_->filePath(index)));
    }
}

void TForm2::Button1Click() {
    if (loading_) {
        return;
    }
    const QString name = ui.Edit1->text();
    if (!name.isEmpty()) {
        hide();
    }
    // The main window reads the file on a worker thread and enables Play when the load
    // succeeds.
    emit fileChosen(name);
}

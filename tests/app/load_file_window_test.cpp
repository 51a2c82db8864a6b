#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/temp_folder.h"
#include "test_main.h"

#include "morse/morse_encoder.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include <optional>

using tonewick::morse::encodeTextToScript;
using tonewick::test::TempFolder;

namespace {

QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == name) {
            return parent->child(i);
        }
    }
    return nullptr;
}

// A double-click is a click and a second press: the view opens only the row it saw pressed.
void doubleClick(QTreeWidget* list, QTreeWidgetItem* item) {
    QVERIFY(item != nullptr);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList listedFiles(QListView* view) {
    QStringList names;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        names.append(model->index(row, 0, view->rootIndex()).data().toString());
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

void clickFile(QListView* view, const QString& name) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data().toString() == name) {
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(index).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no file %1 listed").arg(name)));
}

} // namespace

// The Load File window, driven with mouse and keys, and what its loads do to the main window
// and the sound.
class LoadFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hasTheDesignedLayout_data();
    void hasTheDesignedLayout();
    void looksAsDesigned();
    void listsTheRootVolumeFirst();
    void directoryListShowsThePathThenTheSubfolders();
    void filterChoosesTheFilesListed();
    void choosingASubfolderListsItsFiles();
    void vanishedFoldersOpenTheNearestFolderLeft();
    void pickedFileLoadsAndPlays();
    void enterLoadsTheFileChosenOrNamed_data();
    void enterLoadsTheFileChosenOrNamed();
    void missingFileLosesNothing();
    void emptyNameKeepsTheWindowOpen();
    void cancelledLoadLosesNothing();

private:
    QString path(const QString& name) const;
    void openFolderByClicks(const QString& folder);
    void typeAndLoad(const QString& name);
    void waitForLoad();
    template <typename T> T* control(const char* name) const {
        return fixture->form2->findChild<T*>(QString::fromLatin1(name));
    }

    std::optional<MainWindowFixture> fixture;
    std::optional<TempFolder> folder;
    std::optional<ModalWatcher> boxes;
};

void LoadFileWindowTest::init() {
    folder.emplace();
    folder->write("sos.txt", "SOS");
    folder->write("NOTES.TXT", "E");
    folder->write("data.bin", std::string(1, '\0'));
    folder->write("readme", "T");
    folder->write(".hidden.txt", "E");
    for (const char* name : {"beta", "alpha", ".secret"}) {
        QDir(path({})).mkdir(QString::fromLatin1(name));
    }
    folder->write("alpha/inner.txt", "E");
    fixture.emplace();
    boxes.emplace();
    fixture->form1->show();
    fixture->form1->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->form2));
}

void LoadFileWindowTest::cleanup() {
    boxes.reset();
    fixture.reset();
    folder.reset();
}

QString LoadFileWindowTest::path(const QString& name) const {
    return QDir(QString::fromStdString(folder->path().string())).absoluteFilePath(name);
}

// From the root row down, a double-click on each folder of the path.
void LoadFileWindowTest::openFolderByClicks(const QString& target) {
    auto* list = control<QTreeWidget>("DirectoryListBox1");
    doubleClick(list, list->topLevelItem(0));
    QCOMPARE(fixture->form2->directory(), QDir::rootPath());
    const QStringList names = QDir::root().relativeFilePath(target).split(QLatin1Char('/'));
    for (const QString& name : names) {
        doubleClick(list, childNamed(list->currentItem(), name));
    }
    QCOMPARE(fixture->form2->directory(), target);
}

void LoadFileWindowTest::typeAndLoad(const QString& name) {
    auto* edit = control<QLineEdit>("Edit1");
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}

void LoadFileWindowTest::waitForLoad() {
    QTRY_VERIFY_WITH_TIMEOUT(!fixture->form1->isLoadingFile(), 10000);
}

void LoadFileWindowTest::hasTheDesignedLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("drives") << "DriveComboBox1"
                            << "QComboBox" << QRect(16, 24, 161, 21);
    QTest::newRow("directories") << "DirectoryListBox1"
                                 << "QTreeWidget" << QRect(16, 56, 289, 89);
    QTest::newRow("files") << "FileListBox1"
                           << "QListView" << QRect(16, 152, 289, 121);
    QTest::newRow("filters") << "FilterComboBox1"
                             << "QComboBox" << QRect(336, 56, 145, 23);
    QTest::newRow("name") << "Edit1"
                          << "QLineEdit" << QRect(192, 24, 289, 23);
    QTest::newRow("load") << "Button1"
                          << "QPushButton" << QRect(344, 128, 75, 25);
}

void LoadFileWindowTest::hasTheDesignedLayout() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    auto* widget = fixture->form2->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->geometry(), geometry);
}

void LoadFileWindowTest::looksAsDesigned() {
    TForm2& form = *fixture->form2;
    QCOMPARE(form.windowTitle(), QStringLiteral("Load File"));
    QCOMPARE(form.pos(), QPoint(205, 243));
    QCOMPARE(form.size(), QSize(544, 308));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form.font().families().value(0), QStringLiteral("Comic Sans MS"));
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(control<QPushButton>("Button1")->palette().color(QPalette::ButtonText),
             QColor(Qt::blue));
    QCOMPARE(control<QListView>("FileListBox1")->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Load File"));
    auto* filters = control<QComboBox>("FilterComboBox1");
    QCOMPARE(filters->count(), 2);
    QCOMPARE(filters->itemText(0), QStringLiteral("Text Files"));
    QCOMPARE(filters->itemText(1), QStringLiteral("All files (*.*)"));
    QCOMPARE(filters->currentIndex(), 0);
}

void LoadFileWindowTest::listsTheRootVolumeFirst() {
    auto* drives = control<QComboBox>("DriveComboBox1");
    QVERIFY(drives->count() >= 1);
    QCOMPARE(drives->itemData(0).toString(), QDir::rootPath());
    for (int i = 0; i < drives->count(); ++i) {
        const QString drive = drives->itemData(i).toString();
        QVERIFY2(!drive.startsWith(QLatin1String("/proc")) && !drive.startsWith("/sys"),
                 qPrintable(drive));
    }
}

void LoadFileWindowTest::directoryListShowsThePathThenTheSubfolders() {
    openFolderByClicks(path({}));
    auto* list = control<QTreeWidget>("DirectoryListBox1");
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QDir::toNativeSeparators(QDir::rootPath()));
    // Each folder of the path holds only the next one, down to the open folder.
    QStringList chain;
    QTreeWidgetItem* item = list->topLevelItem(0);
    while (item != list->currentItem()) {
        QCOMPARE(item->childCount(), 1);
        item = item->child(0);
        chain.append(item->text(0));
    }
    QCOMPARE(chain.join(QLatin1Char('/')), QDir::root().relativeFilePath(path({})));
    QCOMPARE(item->childCount(), 2);
    QCOMPARE(item->child(0)->text(0), QStringLiteral("alpha"));
    QCOMPARE(item->child(1)->text(0), QStringLiteral("beta"));
}

void LoadFileWindowTest::filterChoosesTheFilesListed() {
    openFolderByClicks(path({}));
    auto* files = control<QListView>("FileListBox1");
    // Masks match without regard to case, as they always did on the systems they come from.
    QTRY_COMPARE(listedFiles(files), (QStringList{"NOTES.TXT", "sos.txt"}));
    auto* filters = control<QComboBox>("FilterComboBox1");
    filters->setFocus();
    QTest::keyClick(filters, Qt::Key_Down);
    QCOMPARE(filters->currentIndex(), 1);
    QTRY_COMPARE(listedFiles(files), (QStringList{"data.bin", "NOTES.TXT", "readme", "sos.txt"}));
}

void LoadFileWindowTest::choosingASubfolderListsItsFiles() {
    openFolderByClicks(path({}));
    auto* list = control<QTreeWidget>("DirectoryListBox1");
    doubleClick(list, childNamed(list->currentItem(), QStringLiteral("alpha")));
    QCOMPARE(fixture->form2->directory(), path(QStringLiteral("alpha")));
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("alpha"));
    QTRY_COMPARE(listedFiles(control<QListView>("FileListBox1")), QStringList{"inner.txt"});
}

// Two levels gone, as when a stick is pulled out while the window is hidden: it opens the
// nearest folder left, with its path above and its files listed, not a dead list.
void LoadFileWindowTest::vanishedFoldersOpenTheNearestFolderLeft() {
    QVERIFY(QDir(path({})).mkpath(QStringLiteral("stick/music/morse")));
    openFolderByClicks(path(QStringLiteral("stick/music/morse")));
    fixture->form2->close();
    QVERIFY(QDir(path(QStringLiteral("stick"))).removeRecursively());

    fixture->form1->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->form2));
    QCOMPARE(fixture->form2->directory(), path({}));
    auto* list = control<QTreeWidget>("DirectoryListBox1");
    QCOMPARE(list->currentItem()->text(0), QDir(path({})).dirName());
    QVERIFY(childNamed(list->currentItem(), QStringLiteral("alpha")) != nullptr);
    const QStringList texts{"NOTES.TXT", "sos.txt"};
    QTRY_COMPARE(listedFiles(control<QListView>("FileListBox1")), texts);
    // News of the removals still arriving must not take the folder away again.
    QTest::qWait(500);
    QCOMPARE(listedFiles(control<QListView>("FileListBox1")), texts);
}

void LoadFileWindowTest::pickedFileLoadsAndPlays() {
    openFolderByClicks(path({}));
    auto* files = control<QListView>("FileListBox1");
    QTRY_VERIFY(listedFiles(files).contains(QStringLiteral("sos.txt")));
    clickFile(files, QStringLiteral("sos.txt"));
    const QString chosen = QDir::toNativeSeparators(path(QStringLiteral("sos.txt")));
    QCOMPARE(control<QLineEdit>("Edit1")->text(), chosen);

    auto* load = control<QPushButton>("Button1");
    QTest::mouseClick(load, Qt::LeftButton);
    QVERIFY(!fixture->form2->isVisible());
    QCOMPARE(fixture->form1->Edit1()->text(), chosen);
    QVERIFY2(!load->isEnabled(), "a second load must wait for the first");
    waitForLoad();
    QVERIFY(load->isEnabled());
    QCOMPARE(fixture->session->encoder().toneScript(), encodeTextToScript("SOS"));

    QPushButton* play = fixture->form1->Button4();
    QVERIFY(play->isEnabled());
    fixture->form1->findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(5);
    QTest::mouseClick(play, Qt::LeftButton);
    // S, O, S: nine elements, every one of them, the last S included.
    QTRY_COMPARE_WITH_TIMEOUT(fixture->notesOff(), 9u, 5000);
    QCOMPARE(fixture->notesOn(), 9u);
    QVERIFY(boxes->seen().empty());
}

void LoadFileWindowTest::enterLoadsTheFileChosenOrNamed_data() {
    QTest::addColumn<bool>("fromTheList");
    QTest::newRow("Enter on a file of the list") << true;
    QTest::newRow("Enter in the name box") << false;
}

// By keys alone: the arrows to a file, or its name typed, and Enter loads it.
void LoadFileWindowTest::enterLoadsTheFileChosenOrNamed() {
    QFETCH(bool, fromTheList);
    openFolderByClicks(path({}));
    auto* files = control<QListView>("FileListBox1");
    QTRY_VERIFY(listedFiles(files).contains(QStringLiteral("sos.txt")));
    QWidget* box = files;
    if (fromTheList) {
        files->setFocus();
        QTest::keyClick(files, Qt::Key_Home);
        for (int down = 0;
             down < 2 && files->currentIndex().data().toString() != QStringLiteral("sos.txt");
             ++down) {
            QTest::keyClick(files, Qt::Key_Down);
        }
        QCOMPARE(files->currentIndex().data().toString(), QStringLiteral("sos.txt"));
    } else {
        box = control<QLineEdit>("Edit1");
        box->setFocus();
        QTest::keyClicks(box, path(QStringLiteral("sos.txt")));
    }
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!fixture->form2->isVisible());
    QCOMPARE(fixture->form1->Edit1()->text(),
             QDir::toNativeSeparators(path(QStringLiteral("sos.txt"))));
    waitForLoad();
    QCOMPARE(fixture->session->encoder().toneScript(), encodeTextToScript("SOS"));
    QVERIFY(boxes->seen().empty());
}

void LoadFileWindowTest::missingFileLosesNothing() {
    typeAndLoad(path(QStringLiteral("sos.txt")));
    waitForLoad();
    const auto loaded = fixture->session->encoder().shareScript();
    fixture->form1->findChild<QAction*>(QStringLiteral("Open1"))->trigger();

    typeAndLoad(path(QStringLiteral("missing.txt")));
    QTRY_COMPARE(boxes->seen().size(), 1u);
    const ModalWatcher::Seen& box = boxes->seen().front();
    QCOMPARE(box.title, QStringLiteral("Tonewick 2"));
    QCOMPARE(box.text, QStringLiteral("File not found."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(fixture->form1->Edit1()->text(), path(QStringLiteral("missing.txt")));
    QCOMPARE(fixture->session->encoder().shareScript(), loaded);
    QCOMPARE(*loaded, encodeTextToScript("SOS"));
    QVERIFY(fixture->form1->Button4()->isEnabled());
}

void LoadFileWindowTest::emptyNameKeepsTheWindowOpen() {
    typeAndLoad(QString());
    QTRY_COMPARE(boxes->seen().size(), 1u);
    QCOMPARE(boxes->seen().front().text, QStringLiteral("Invalid filename."));
    QVERIFY(fixture->form2->isVisible());
    QVERIFY(!fixture->form1->Button4()->isEnabled());
    QCOMPARE(fixture->session->encoder().toneScript(), std::string());
}

void LoadFileWindowTest::cancelledLoadLosesNothing() {
    typeAndLoad(path(QStringLiteral("NOTES.TXT")));
    waitForLoad();
    fixture->form1->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    folder->write("large.txt", std::string(std::size_t{4} << 20, 'E'));

    typeAndLoad(path(QStringLiteral("large.txt")));
    auto* progress = fixture->form1->findChild<QProgressDialog*>();
    QVERIFY(progress != nullptr);
    // The dialog shows only after half a second; its button works from the start.
    progress->findChild<QPushButton*>()->click();
    waitForLoad();
    QCOMPARE(fixture->session->encoder().toneScript(), encodeTextToScript("E"));
    QVERIFY(fixture->form1->Button4()->isEnabled());
    QVERIFY(boxes->seen().empty());
    QVERIFY(fixture->form1->findChild<QProgressDialog*>() == nullptr);
}

TONEWICK_WIDGET_TEST_MAIN(LoadFileWindowTest)
#include "load_file_window_test.moc"

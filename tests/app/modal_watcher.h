#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Modal boxes would stop a widget test for good. A watcher polls for the modal widget on
// top, records what it shows and ends it (by default with its default button), so a test
// can open boxes freely and check them afterwards.
class ModalWatcher : public QObject {
public:
    struct Seen {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    using Handler = std::function<void(QDialog&)>;

    explicit ModalWatcher(Handler handler = acceptDialog) : handler_(std::move(handler)) {
        connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
        timer_.start(10);
    }

    const std::vector<Seen>& seen() const { return seen_; }

    static void acceptDialog(QDialog& dialog) { dialog.accept(); }

private:
    void poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        seen_.push_back(describe(*dialog));
        handler_(*dialog);
    }

    static Seen describe(QDialog& dialog) {
        Seen seen{QString::fromLatin1(dialog.metaObject()->className()),
                  dialog.windowTitle(),
                  {},
                  QMessageBox::NoIcon,
                  {}};
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
        }
        return seen;
    }

    Handler handler_;
    QTimer timer_;
    std::vector<Seen> seen_;
};

// Types @p name into a file dialog's name box, as the user does. QFileDialog::selectFile
// leaves the box alone once it has the focus, which it may or may not have by the time a
// watcher sees the dialog.
inline void typeFileName(QFileDialog& dialog, const QString& name) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (box != nullptr) {
        box->setText(name);
    } else {
        dialog.selectFile(name);
    }
}

#pragma once

#include "progress/check_record.h"
#include "sending/fist_report.h"
#include "sending/keyer.h"
#include "ui_sending_window.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <set>
#include <string>

namespace tonewick::session {
class PlaybackSession;
}

namespace tonewick::forms {
class KeyboardKey;
class KeyerSpeedFollower;
} // namespace tonewick::forms

namespace tonewick::keying {
class KeyingService;
struct MidiInputChoice;
} // namespace tonewick::keying

/// @brief The Sending window: a text to send (groups of the unlocked lessons, typed, or none),
/// a try keyed on the keyboard or a MIDI key adapter, heard by the keying service, the
/// decoded text as it is sent, and the check with the fist report as a table and a picture.
class SendingWindow : public QWidget {
    Q_OBJECT
public:
    /// @brief @p drawGroups gives the groups "New groups" puts in the text.
    SendingWindow(tonewick::session::PlaybackSession& session,
                  tonewick::keying::KeyingService& keying, std::function<std::string()> drawGroups,
                  QWidget* parent = nullptr);
    ~SendingWindow() override;

    bool tryRunning() const { return running_; }
    QString decodedText() const;
    /// @brief The MIDI input chosen, as kept in the settings ("API|port"; empty: none).
    QString midiInput() const;
    void setMidiInput(const QString& input);

public slots:
    void startTry();
    void checkTry();
    void stopTry();

signals:
    /// @brief A try was checked: its marks and its fist measures, for the record.
    void sendingChecked(const tonewick::progress::CheckRecord& check);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void connectKeying();
    void showReport(const tonewick::sending::FistReport& report, const QString& checkText);
    void lookingForMidiInputs();
    void showMidiInputs(const QList<tonewick::keying::MidiInputChoice>& sources,
                        const QString& jackPort, const QString& error);
    tonewick::sending::KeyerMode mode() const;

    tonewick::session::PlaybackSession& session_;
    tonewick::keying::KeyingService& keying_;
    std::function<std::string()> drawGroups_;
    Ui::SendingWindow ui;
    bool running_ = false;
    tonewick::forms::KeyerSpeedFollower* speed_ = nullptr; ///< the speed box's
    tonewick::forms::KeyboardKey* key_ = nullptr;          ///< the keyboard's keys as the key
};

#pragma once

#include "progress/check_record.h"
#include "sending/fist_report.h"
#include "sending/key_adapters.h"
#include "sending/morse_decoder.h"
#include "ui_sending_window.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tonewick::session {
class PlaybackSession;
}

/// @brief The Sending window: a text to send (groups of the unlocked lessons, typed, or none),
/// a try keyed on the keyboard or a MIDI key adapter through the keyer on the playback
/// thread, the decoded text as it is sent, and the check with the fist report.
class SendingWindow : public QWidget {
    Q_OBJECT
public:
    /// @brief @p drawGroups gives the groups "New groups" puts in the text.
    SendingWindow(tonewick::session::PlaybackSession& session,
                  std::function<std::string()> drawGroups, QWidget* parent = nullptr);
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    bool keyEvent(QKeyEvent* event, bool pressed);
    void releaseHeldKeys();
    void keyed(bool down, qint64 timeNs);
    void pollDecoder();
    void showReport(const tonewick::sending::FistReport& report, const QString& checkText);
    void openMidiInputs();
    void closeMidiInputs();
    tonewick::sending::KeyerMode mode() const;

    tonewick::session::PlaybackSession& session_;
    std::function<std::string()> drawGroups_;
    Ui::SendingWindow ui;
    QTimer poll_;
    bool running_ = false;
    std::optional<tonewick::sending::MorseDecoder> decoder_;
    std::set<tonewick::sending::KeyInput> held_; ///< keyboard keys down
    QString savedMidiInput_;
    std::unique_ptr<tonewick::sending::JackKeyInput> jackInput_;
    std::unique_ptr<tonewick::sending::AlsaKeyInput> alsaInput_;
};

#pragma once

#include "ui_Unit3.h"

#include <QWidget>

namespace tonewick::session {
class PlaybackSession;
}

/// @brief The Keyboard window: every key clicked on the on-screen keyboard, and every letter,
/// digit or accepted mark typed into its box, sounds its Morse code.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(tonewick::session::PlaybackSession& session, QWidget* parent = nullptr);

    /// @brief What every key does: a new one-character script, played from its start.
    void playCharacter(char character);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectKeys();
    void FormShow();
    void Edit1KeyPress(const QString& typed);

    Ui::TForm3 ui;
    tonewick::session::PlaybackSession& session_;
};

#pragma once

#include "export/spoken_set_job.h"
#include "settings/user_settings.h"

#include "ui_spoken_set_dialog.h"

#include <QDialog>

#include <memory>

class QSettings;

namespace tonewick::forms {

/// @brief "Export spoken set": where the items come from (a text file's words, a lesson's
/// characters or common words, callsigns generated or from a list, the abbreviations) and
/// how each sounds (speeds, pauses, repeats, pitch, a courtesy tone). The voice is the one
/// of Settings, Speech. The choices are kept in the settings file for the next time; the
/// dialog exports nothing itself: chosen() is the set asked for.
class SpokenSetDialog : public QDialog {
    Q_OBJECT
public:
    /// @brief @p user: the settings in use (the voice, the tone's pitch and edges, the
    /// effective speed); @p characterWpm: the main window's character speed, the first
    /// speed offered; @p file: where the choices are kept.
    SpokenSetDialog(const settings::UserSettings& user, double characterWpm,
                    std::shared_ptr<QSettings> file, QWidget* parent = nullptr);

    /// @brief The set as the dialog has it now.
    exporter::SpokenSetRequest chosen() const;
    /// @brief Where the save dialog starts: beside the text or list file, named after it;
    /// else in the home folder, named after the set.
    QString suggestedTarget() const;

private:
    void fillChoices();
    void setLimits();
    void restore(double characterWpm, double effectiveWpm);
    void remember() const;
    void stabilize();
    void browse();
    void acceptIfComplete();
    speech::SetSource source() const;
    bool needsFile() const;

    Ui::SpokenSetDialog ui;
    settings::SpeechPreferences speech_;
    int riseMs_;
    std::shared_ptr<QSettings> file_;
};

} // namespace tonewick::forms

#pragma once

#include "copy/copy_check.h"
#include "course/random_sequence.h"
#include "progress/check_record.h"

#include "ui_Unit4.h"

#include <QWidget>

#include <functional>
#include <string>

namespace tonewick::session {
class PlaybackSession;
}

/// @brief The Random window: draws a random group of the chosen class and length, sounds it
/// on request, and checks what the user copied.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(tonewick::session::PlaybackSession& session, QWidget* parent = nullptr);

    /// @brief The generator behind Generate; tests pin its clock.
    tonewick::drills::RandomSequence& randomSequence() { return randomSequence_; }

    /// @brief The class chosen: 0 Letters, 1 Numbers, 2 Simbols, 3 All.
    int classIndex() const;
    /// @brief The group length in the spin box.
    int groupLength() const;
    /// @brief Chooses the class at @p classIndex and the group length, as the user left them.
    void restoreChoices(int classIndex, int length);

    /// @brief Generate: a new group from the clock's seed; nothing sounds.
    void Button1Click();
    /// @brief Verify: "OK" when the answer equals the group exactly (letter case aside), else
    /// "Wrong"; beside it the copy checked, each wrong, missed or extra character marked.
    void Button2Click();
    /// @brief Listen: plays the group from its start.
    void Button3Click();

    /// @brief Gives each character's weight for "Weak characters more often"; without one,
    /// or with the box clear, the draw is the plain one.
    using WeightsProvider = std::function<tonewick::drills::CharacterWeights(const std::string&)>;
    void setWeightsProvider(WeightsProvider provider) { weightsProvider_ = std::move(provider); }

signals:
    /// @brief The first Verify of each generated group: every character, as copied.
    void copyChecked(const tonewick::progress::CheckRecord& check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void connectControls();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Edit1MouseDown();
    void Button4MouseDown();
    void Button4MouseUp();
    void showVerdict(const QString& verdict, const QColor& colour);
    void showMarkedCopy(const tonewick::copy::CopyCheck& check);
    std::string drawGroup(int length);
    void recordCheck(const tonewick::copy::CopyCheck& check);

    Ui::TForm4 ui;
    tonewick::session::PlaybackSession& session_;
    tonewick::drills::RandomSequence randomSequence_;
    WeightsProvider weightsProvider_;
    bool checkPending_ = false; ///< a group was drawn and not yet verified
};

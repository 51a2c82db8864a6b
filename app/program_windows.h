#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class LessonsWindow;
class PileUpWindow;
class ProgressWindow;
class SendingWindow;
class QsoWindow;
class RecognitionWindow;
class SprintWindow;
class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;

namespace tonewick::keying {
class KeyingService;
}
namespace tonewick::playback {
class PlaybackEngine;
}
namespace tonewick::progress {
class ProgressService;
}
namespace tonewick::session {
class PlaybackSession;
}
namespace tonewick::settings {
class SettingsStore;
}
namespace tonewick::speech {
class SpokenAnswers;
}

namespace tonewick::app {

/// @brief A window and the name its place is kept under.
using NamedWindow = std::pair<QString, QWidget*>;

/// @brief One of the program's windows: the name its place is kept under, and the main
/// window's menu command that shows it (none for the main window itself).
struct ProgramWindow {
    QString name;
    QWidget* window = nullptr;
    QString menuCommand;
};

/// @brief Every window of the program, built and wired in one place: by start-up, by the
/// tests and for keeping the windows' places, so that a window added here is saved,
/// restored and checked everywhere. The windows talk to the playback session, the engine,
/// the settings store and the record's service, never to one another; what one window
/// asks of another (a file chosen, a window to show) is connected here.
class ProgramWindows {
public:
    ProgramWindows(playback::PlaybackEngine& engine, session::PlaybackSession& session,
                   progress::ProgressService& progress, settings::SettingsStore& settings);
    /// @brief The main window goes, and with it every other window (its children).
    ~ProgramWindows();

    TForm1& form1() const { return *form1_; }
    TForm2& form2() const { return *form2_; }
    TForm3& form3() const { return *form3_; }
    TForm4& form4() const { return *form4_; }
    LessonsWindow& lessons() const { return *lessons_; }
    ProgressWindow& progressWindow() const { return *progressWindow_; }
    SendingWindow& sending() const { return *sending_; }
    SprintWindow& sprint() const { return *sprint_; }
    RecognitionWindow& recognition() const { return *recognition_; }
    PileUpWindow& pileUp() const { return *pileUp_; }
    QsoWindow& qso() const { return *qso_; }
    /// @brief The operator's one ear, whose clients the keying windows are.
    keying::KeyingService& keying() const { return *keying_; }
    /// @brief The drills' voice, which says their answers.
    speech::SpokenAnswers& spokenAnswers() const { return *answers_; }

    /// @brief Every window of the program, the main window first: the one list that keeps
    /// their places, gives the menu its windows and that the tests walk.
    const std::vector<ProgramWindow>& all() const { return windows_; }
    /// @brief Every window with the name its place is kept under.
    std::vector<NamedWindow> named() const;

private:
    void listWindows();
    void connectWindows();
    void tellSettingsNotWritten(settings::SettingsStore& settings);
    void connectSpokenAnswers();
    void makePileUp(playback::PlaybackEngine& engine, session::PlaybackSession& session,
                    progress::ProgressService& progress, settings::SettingsStore& settings);

    // Made first and gone last: every window that hears the key is its client.
    std::unique_ptr<keying::KeyingService> keying_;
    // Made before the drills that speak and gone after them.
    std::unique_ptr<speech::SpokenAnswers> answers_;
    std::unique_ptr<TForm1> form1_;
    // The other windows belong to the main window: closing it ends the program whatever
    // else is open, and closing one of them only hides it.
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    LessonsWindow* lessons_ = nullptr;
    ProgressWindow* progressWindow_ = nullptr;
    SendingWindow* sending_ = nullptr;
    SprintWindow* sprint_ = nullptr;
    RecognitionWindow* recognition_ = nullptr;
    PileUpWindow* pileUp_ = nullptr;
    QsoWindow* qso_ = nullptr;
    std::vector<ProgramWindow> windows_;
};

} // namespace tonewick::app

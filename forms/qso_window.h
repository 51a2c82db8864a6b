#pragma once

#include "forms/partner_voice.h"
#include "progress/qso_record.h"
#include "qso/field_check.h"
#include "qso/qso_copy.h"
#include "qso/qso_partner.h"
#include "sending/keyer.h"
#include "ui_qso_window.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::session {
class PlaybackSession;
}
namespace tonewick::forms {
class KeyboardKey;
class KeyerSpeedFollower;
} // namespace tonewick::forms
namespace tonewick::keying {
class KeyingService;
struct SentCharacter;
} // namespace tonewick::keying

/// @brief The QSO window: a partner that answers what the learner sends (keyed on the
/// keyboard's keys or a MIDI key adapter, heard by the keying service, or typed and keyed by
/// the program), or a QSO between two stations to copy; then the log checked field by field,
/// what the partner copied of each over beside what was meant, the fist, and the copy. The
/// partner's logic is the window-free qso library's; its overs sound through a PartnerVoice.
class QsoWindow : public QWidget {
    Q_OBJECT
public:
    /// @brief The QSO data is read from @p dataFolders on a worker as the window is made.
    QsoWindow(tonewick::session::PlaybackSession& session, tonewick::keying::KeyingService& keying,
              std::unique_ptr<tonewick::forms::PartnerVoice> voice,
              std::vector<std::string> dataFolders, QWidget* parent = nullptr);
    ~QsoWindow() override;

    bool running() const { return running_; }
    /// @brief The data has been read and a QSO can start.
    bool ready() const;
    /// @brief The partner of the QSO under way or last made; null in a QSO to copy.
    const tonewick::qso::QsoPartner* partner() const { return partner_.get(); }
    /// @brief The QSO to copy under way or last played.
    const std::optional<tonewick::qso::CopyQso>& copyQso() const { return copyQso_; }
    /// @brief Every over sounded so far, of every station.
    const std::vector<tonewick::pileup::Transmission>& onAir() const { return onAir_; }

public slots:
    void startQso();
    void stopQso();
    void sendOver();
    void checkQso();

signals:
    /// @brief The data was read (@p usable: a QSO can start).
    void dataRead(bool usable);
    /// @brief A QSO was checked: what the record keeps of it.
    void qsoChecked(const tonewick::progress::QsoRecord& qso);

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void connectKeying();
    void takeData();
    void stabilize();
    void showLogColumns();
    bool copying() const;
    const tonewick::qso::QsoKind* chosenKind() const;
    tonewick::sending::KeyerMode mode() const;

    void startPartner();
    void startCopy();
    void heard(const tonewick::keying::SentCharacter& character);
    void pump();
    void sound(const tonewick::pileup::Transmission& over);
    void takeHeardOvers();
    QString meantFor(const std::string& decoded);
    void finishQso(const QString& status);

    tonewick::qso::LogEntry typedLog(int row) const;
    tonewick::progress::QsoRecord recordOf() const;

    tonewick::session::PlaybackSession& session_;
    tonewick::keying::KeyingService& keying_;
    std::unique_ptr<tonewick::forms::PartnerVoice> voice_;
    Ui::QsoWindow ui;
    QFutureWatcher<std::shared_ptr<const tonewick::qso::QsoData>> loading_;
    std::shared_ptr<const tonewick::qso::QsoData> data_;
    /// @brief What the QSO under way or last made is.
    struct Made {
        std::string kind;
        int level = 1;
        double wpm = 0.0;
    } made_;
    std::unique_ptr<tonewick::qso::QsoPartner> partner_;
    std::optional<tonewick::qso::CopyQso> copyQso_;
    std::size_t nextOver_ = 0; ///< of the QSO to copy, the next to sound
    std::vector<tonewick::pileup::Transmission> onAir_;
    std::deque<std::string> typed_; ///< overs typed and keyed, not yet taken by the partner
    std::vector<QString> meant_;    ///< what the learner meant by each over the partner took
    QTimer pump_;
    bool running_ = false;
    bool checkable_ = false;                               ///< a QSO was made and not yet checked
    tonewick::forms::KeyerSpeedFollower* speed_ = nullptr; ///< the speed box's
    tonewick::forms::KeyboardKey* key_ = nullptr;          ///< the keyboard's keys as the key
};

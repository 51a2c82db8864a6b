#pragma once

#include "pileup/on_air.h"
#include "playback/live_keyer.h"

#include <QObject>

#include <optional>
#include <string_view>
#include <vector>

namespace tonewick::keying {
class KeyingService;
}

namespace tonewick::onair {

/// @brief The program's own keyer for the learner's messages (the typed keys' and a contest
/// logger's texts): each text is keyed on the operator's key through the keying service, as
/// a straight key's edges timed by the program's tick rule at the speed asked, so it sounds
/// on the sidetone the moment it is asked for, through the same road as the learner's key,
/// and the key's ear hears it as it hears the key. The learner's paddles or key stay usable
/// meanwhile; the service listens for the whole of a run.
class MessageKeyer : public QObject {
    Q_OBJECT
public:
    explicit MessageKeyer(keying::KeyingService& keying, QObject* parent = nullptr);
    /// @brief Stops listening if it still does.
    ~MessageKeyer() override;

    /// @brief The key listens with @p keyer (the learner's paddles or key): a new stretch.
    void start(const playback::KeyerSettings& keyer);
    /// @brief Listening ends: every key released, a tone sounding ended.
    void stop();
    bool running() const { return running_; }
    /// @brief The paddles' speed from the next stretch on (now, when nothing is keyed).
    void setKeyerWpm(double wpm, pileup::Time now);

    /// @brief Keys @p text at @p wpm: after what is being keyed, a word gap on, when
    /// @p queued; else from @p now (whatever was being keyed is cut first). Returns the
    /// characters as they will go out, none for a text with no Morse in it.
    std::vector<pileup::OnAirCharacter> key(std::string_view text, double wpm, bool queued,
                                            pileup::Time now);
    /// @brief Cuts what is being keyed at once; true when something was.
    bool abort(pileup::Time now);
    /// @brief Whether a message is sounding or waiting at @p now.
    bool keying(pileup::Time now) const { return running_ && now < busyUntil_; }
    /// @brief When the last message queued ends.
    pileup::Time busyUntil() const { return busyUntil_; }

private:
    void restart();

    keying::KeyingService& keying_;
    playback::KeyerSettings keyer_;
    bool running_ = false;
    pileup::Time busyUntil_{};
    double lastWpm_ = 0.0;
};

} // namespace tonewick::onair

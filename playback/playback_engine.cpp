#include "playback/playback_engine.h"

#include "playback/playback_event_dispatcher.h"
#include "playback/tone_player.h"

#include <QThread>

namespace tonewick::playback {

PlaybackEngine::PlaybackEngine(QObject* parent) : PlaybackEngine(nullptr, parent) {}

PlaybackEngine::PlaybackEngine(const PlaybackPreferences& preferences, QObject* parent)
    : PlaybackEngine(nullptr, std::make_shared<timer::MonotonicRefreshSignal>(), preferences,
                     parent) {}

PlaybackEngine::PlaybackEngine(std::unique_ptr<MidiOutput> output, QObject* parent)
    : PlaybackEngine(std::move(output), std::make_shared<timer::MonotonicRefreshSignal>(), parent) {
}

PlaybackEngine::PlaybackEngine(std::unique_ptr<MidiOutput> output,
                               std::shared_ptr<timer::RefreshSignal> timeBase, QObject* parent)
    : PlaybackEngine(std::move(output), std::move(timeBase), PlaybackPreferences{}, parent) {}

// The preferences reach the player before its thread starts, so that the output it opens
// first is the preferred one, with the preferred instrument.
PlaybackEngine::PlaybackEngine(std::unique_ptr<MidiOutput> output,
                               std::shared_ptr<timer::RefreshSignal> timeBase,
                               const PlaybackPreferences& preferences, QObject* parent)
    : QObject(parent), thread_(new QThread(this)), player_(new TonePlayer(std::move(output))) {
    player_->ZTimer1.setRefreshSignal(std::move(timeBase));
    player_->setPreferredOutput(preferences.outputName);
    player_->setSound(preferences.sound);
    player_->setOutputLevel(preferences.levelDb);
    thread_->setObjectName(QStringLiteral("Playback"));
    thread_->setEventDispatcher(new PlaybackEventDispatcher);
    player_->moveToThread(thread_);
    // The player is deleted on its own thread once its event loop has ended.
    connect(thread_, &QThread::finished, player_, &QObject::deleteLater);

    connect(player_, &TonePlayer::finished, this, &PlaybackEngine::finished, Qt::QueuedConnection);
    connect(player_, &TonePlayer::playingChanged, this, &PlaybackEngine::playingChanged,
            Qt::QueuedConnection);
    connect(player_, &TonePlayer::errorOccurred, this, &PlaybackEngine::errorOccurred,
            Qt::QueuedConnection);
    connect(
        player_, &TonePlayer::outputChanged, this,
        [this](const QString& name) {
            outputName_ = name;
            emit outputChanged(name);
        },
        Qt::QueuedConnection);

    connect(player_, &TonePlayer::keyed, this, &PlaybackEngine::keyed, Qt::QueuedConnection);
    connect(player_, &TonePlayer::stationTextEnded, this, &PlaybackEngine::stationTextEnded,
            Qt::QueuedConnection);
    connect(player_, &TonePlayer::lastToneHeard, this, &PlaybackEngine::lastToneHeard,
            Qt::QueuedConnection);

    thread_->start();
    QMetaObject::invokeMethod(player_, &TonePlayer::openOutput, Qt::QueuedConnection);
}

// The player quits its thread itself, after the shutdown, so that every request queued
// before it has been handled; a tick in progress ends within its interval.
PlaybackEngine::~PlaybackEngine() {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_,
        [player] {
            player->shutdown();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_->wait();
}

void PlaybackEngine::play(int intervalMs) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, intervalMs] { player->play(intervalMs); }, Qt::QueuedConnection);
}

void PlaybackEngine::playExact(std::chrono::nanoseconds tick) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, tick] { player->playExact(tick); }, Qt::QueuedConnection);
}

void PlaybackEngine::stop() {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_,
        [player] {
            player->stop();
            player->stopStations();
        },
        Qt::QueuedConnection);
}

void PlaybackEngine::setInterval(int intervalMs) {
    onPlayer([intervalMs](TonePlayer& player) { player.setInterval(intervalMs); });
}

void PlaybackEngine::loadScript(tonewick::morse::SharedScript script, std::size_t replaceGapTicks) {
    onPlayer([script = std::move(script), replaceGapTicks](TonePlayer& player) {
        player.loadScript(script, replaceGapTicks);
    });
}

void PlaybackEngine::selectOutput(const OutputChoice& choice) {
    onPlayer([choice](TonePlayer& player) { player.selectOutput(choice); });
}

void PlaybackEngine::setSound(const SoundSettings& sound) {
    onPlayer([sound](TonePlayer& player) { player.setSound(sound); });
}

void PlaybackEngine::setInteractive(bool interactive) {
    onPlayer([interactive](TonePlayer& player) { player.setInteractive(interactive); });
}

void PlaybackEngine::holdBand(bool held) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, held] { player->holdBand(held); }, Qt::QueuedConnection);
}

void PlaybackEngine::setOutputLevel(double levelDb) {
    onPlayer([levelDb](TonePlayer& player) { player.setOutputLevel(levelDb); });
}

// The echo travels the same road as the player's reports: queued on the player's thread
// behind the requests, then queued back to this thread behind the reports made so far.
void PlaybackEngine::markReached(quint64 token) {
    QMetaObject::invokeMethod(
        player_,
        [this, token] {
            QMetaObject::invokeMethod(
                this, [this, token] { emit reached(token); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PlaybackEngine::startKeying(const KeyerSettings& settings) {
    onPlayer([settings](TonePlayer& player) { player.startKeying(settings); });
}

// Stamped here, on the caller's thread: an event waiting behind a tick of the player came in
// time all the same.
void PlaybackEngine::keyInput(sending::KeyInput input, bool pressed, qint64 timeNs) {
    const sending::Time handedAt = sending::steadyNow();
    onPlayer([input, pressed, timeNs, handedAt](TonePlayer& player) {
        player.keyInput(input, pressed, sending::Time(timeNs), handedAt);
    });
}

void PlaybackEngine::endKeying() {
    QMetaObject::invokeMethod(player_, &TonePlayer::endKeying, Qt::QueuedConnection);
}

void PlaybackEngine::addStation(quint64 station, const StationProfile& profile) {
    onPlayer([station, profile](TonePlayer& player) { player.addStation(station, profile); });
}

void PlaybackEngine::sendStationText(quint64 station, quint64 text, std::string characters,
                                     qint64 atNs) {
    onPlayer([station, text, characters = std::move(characters), atNs](TonePlayer& player) {
        player.sendStationText(station, text, characters, atNs);
    });
}

void PlaybackEngine::stopStation(quint64 station, qint64 atNs) {
    onPlayer([station, atNs](TonePlayer& player) { player.stopStation(station, atNs); });
}

void PlaybackEngine::setStationPitch(quint64 station, double pitchHz, qint64 atNs) {
    onPlayer([station, pitchHz, atNs](TonePlayer& player) {
        player.setStationPitch(station, pitchHz, atNs);
    });
}

void PlaybackEngine::setStationLevel(quint64 station, double levelDb, qint64 atNs) {
    onPlayer([station, levelDb, atNs](TonePlayer& player) {
        player.setStationLevel(station, levelDb, atNs);
    });
}

void PlaybackEngine::setStationSpeed(quint64 station, double wpm, qint64 atNs) {
    onPlayer(
        [station, wpm, atNs](TonePlayer& player) { player.setStationSpeed(station, wpm, atNs); });
}

void PlaybackEngine::removeStation(quint64 station) {
    onPlayer([station](TonePlayer& player) { player.removeStation(station); });
}

QString PlaybackEngine::outputName() const {
    return outputName_;
}

} // namespace tonewick::playback

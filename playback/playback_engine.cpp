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
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, intervalMs] { player->setInterval(intervalMs); }, Qt::QueuedConnection);
}

void PlaybackEngine::loadScript(tonewick::morse::SharedScript script, std::size_t replaceGapTicks) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_,
        [player, script = std::move(script), replaceGapTicks] {
            player->loadScript(script, replaceGapTicks);
        },
        Qt::QueuedConnection);
}

void PlaybackEngine::selectOutput(const OutputChoice& choice) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, choice] { player->selectOutput(choice); }, Qt::QueuedConnection);
}

void PlaybackEngine::setSound(const SoundSettings& sound) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, sound] { player->setSound(sound); }, Qt::QueuedConnection);
}

void PlaybackEngine::setInteractive(bool interactive) {
    TonePlayer* player = player_;
    QMetaObject::invokeMethod(
        player_, [player, interactive] { player->setInteractive(interactive); },
        Qt::QueuedConnection);
}

void PlaybackEngine::holdBand(bool held) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, held] { player->holdBand(held); }, Qt::QueuedConnection);
}

void PlaybackEngine::setOutputLevel(double levelDb) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, levelDb] { player->setOutputLevel(levelDb); }, Qt::QueuedConnection);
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
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, settings] { player->startKeying(settings); }, Qt::QueuedConnection);
}

// Stamped here, on the caller's thread: an event waiting behind a tick of the player came in
// time all the same.
void PlaybackEngine::keyInput(sending::KeyInput input, bool pressed, qint64 timeNs) {
    TonePlayer* const player = player_;
    const sending::Time handedAt = sending::steadyNow();
    QMetaObject::invokeMethod(
        player_,
        [player, input, pressed, timeNs, handedAt] {
            player->keyInput(input, pressed, sending::Time(timeNs), handedAt);
        },
        Qt::QueuedConnection);
}

void PlaybackEngine::endKeying() {
    QMetaObject::invokeMethod(player_, &TonePlayer::endKeying, Qt::QueuedConnection);
}

void PlaybackEngine::addStation(quint64 station, const StationSpec& spec) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, station, spec] { player->addStation(station, spec); },
        Qt::QueuedConnection);
}

void PlaybackEngine::sendStationText(quint64 station, quint64 text, std::string characters,
                                     qint64 atNs) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_,
        [player, station, text, characters = std::move(characters), atNs] {
            player->sendStationText(station, text, characters, atNs);
        },
        Qt::QueuedConnection);
}

void PlaybackEngine::stopStation(quint64 station, qint64 atNs) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, station, atNs] { player->stopStation(station, atNs); },
        Qt::QueuedConnection);
}

void PlaybackEngine::setStationPitch(quint64 station, double pitchHz, qint64 atNs) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_,
        [player, station, pitchHz, atNs] { player->setStationPitch(station, pitchHz, atNs); },
        Qt::QueuedConnection);
}

void PlaybackEngine::setStationLevel(quint64 station, double levelDb, qint64 atNs) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_,
        [player, station, levelDb, atNs] { player->setStationLevel(station, levelDb, atNs); },
        Qt::QueuedConnection);
}

void PlaybackEngine::setStationSpeed(quint64 station, double wpm, qint64 atNs) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, station, wpm, atNs] { player->setStationSpeed(station, wpm, atNs); },
        Qt::QueuedConnection);
}

void PlaybackEngine::removeStation(quint64 station) {
    TonePlayer* const player = player_;
    QMetaObject::invokeMethod(
        player_, [player, station] { player->removeStation(station); }, Qt::QueuedConnection);
}

QString PlaybackEngine::outputName() const {
    return outputName_;
}

} // namespace tonewick::playback

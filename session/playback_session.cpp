#include "session/playback_session.h"

#include "playback/playback_engine.h"

#include <algorithm>

namespace tonewick::session {

using playback::PlaybackEngine;

PlaybackSession::PlaybackSession(PlaybackEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {
    connect(&engine_, &PlaybackEngine::reached, this, &PlaybackSession::reached);
    connect(&engine_, &PlaybackEngine::playingChanged, this, &PlaybackSession::playerPlaying);
    connect(&engine_, &PlaybackEngine::finished, this, [this] { finishedSeen_ = true; });
    connect(&engine_, &PlaybackEngine::stationTextEnded, this, &PlaybackSession::stationTextEnded);
    connect(&engine_, &PlaybackEngine::lastToneHeard, this,
            [this](qint64 timeNs) { lastToneHeardNs_ = timeNs; });
    useSpacing();
}

void PlaybackSession::setTickMs(int tickMs) {
    if (tickMs == tickMs_) {
        return;
    }
    tickMs_ = tickMs;
    engine_.setInterval(tickMs);
    useSpacing();
}

void PlaybackSession::setFarnsworthWpm(double wpm) {
    if (wpm == farnsworthWpm_) {
        return;
    }
    farnsworthWpm_ = wpm;
    useSpacing();
}

// The spacing depends on the tick: the encoder gets it anew whenever either changes, and
// the next script is made with it; a script already made keeps its gaps.
void PlaybackSession::useSpacing() {
    encoder_.setSpacing(morse::farnsworthSpacing(tickMs_, farnsworthWpm_));
    emit speedChanged();
}

double PlaybackSession::characterWpm() const {
    return morse::characterWpm(tickMs_);
}

double PlaybackSession::effectiveWpm() const {
    return morse::effectiveWpm(tickMs_, spacing());
}

RunId PlaybackSession::playText(std::string_view text) {
    encoder_.encodeScript(text);
    return play();
}

RunId PlaybackSession::playDrillText(std::string_view text, double wpm) {
    auto script = std::make_shared<const std::string>(morse::encodeTextToScript(text));
    const RunId run = handOver(std::move(script), morse::wordGapTicks());
    engine_.playExact(morse::exactTickForWpm(wpm));
    return run;
}

RunId PlaybackSession::playCharacter(unsigned char character) {
    encoder_.clearScript();
    encoder_.encodeChar(character);
    encoder_.finishScript();
    return play();
}

RunId PlaybackSession::playScript(morse::SharedScript script) {
    const RunId run = handOver(std::move(script));
    engine_.play(tickMs_);
    return run;
}

RunId PlaybackSession::play() {
    // The encoder never changes a script it has handed out, so the same pointer means the
    // player has this script already.
    auto script = encoder_.shareScript();
    if (script == handed_ && currentRunning_ && playerPlaying_) {
        engine_.play(tickMs_);
        return current_;
    }
    return playScript(std::move(script));
}

void PlaybackSession::setInteractive(bool interactive) {
    interactiveWindows_ = std::max(0, interactiveWindows_ + (interactive ? 1 : -1));
    engine_.setInteractive(interactiveWindows_ > 0);
}

void PlaybackSession::holdBand(bool held) {
    const bool before = bandHolders_ > 0;
    bandHolders_ = std::max(0, bandHolders_ + (held ? 1 : -1));
    if (before != (bandHolders_ > 0)) {
        engine_.holdBand(bandHolders_ > 0);
    }
}

void PlaybackSession::stop() {
    engine_.stop();
}

RunId PlaybackSession::adoptScript(std::string script) {
    encoder_.adoptScript(std::move(script));
    return handOver(encoder_.shareScript());
}

// The token goes before the run's requests: every report that comes after it belongs to
// this run, every report before it to what played before.
// A script that cuts a playing one waits a word's silence, so that the cut character and the
// new first one never sound as one.
RunId PlaybackSession::handOver(morse::SharedScript script) {
    return handOver(std::move(script), morse::wordGapTicks(spacing()));
}

RunId PlaybackSession::handOver(morse::SharedScript script, std::size_t replaceGapTicks) {
    const RunId run = nextToken_++;
    engine_.markReached(run);
    if (script != handed_) {
        engine_.loadScript(script, replaceGapTicks);
        handed_ = std::move(script);
    }
    return run;
}

// An end check overtaken by a new Play still comes back; it is no run.
void PlaybackSession::reached(quint64 token) {
    if (const auto check = std::ranges::find(endChecksSent_, token);
        check != endChecksSent_.end()) {
        endChecksSent_.erase(check);
        if (token == endCheck_ && endCheckRun_ == current_ && currentRunning_) {
            endCurrentRun(finishedSeen_);
        }
        return;
    }
    runReached(token);
}

void PlaybackSession::runReached(RunId run) {
    if (currentRunning_) {
        endCurrentRun(finishedSeen_);
    }
    current_ = run;
    finishedSeen_ = false;
    // A player that was playing goes on with the new script.
    if (playerPlaying_) {
        currentRunning_ = true;
        emit runStarted(run);
    }
}

// A stop is reported before the end mark's own report, from the same step of the player:
// one more round trip through its queue tells which of the two it was.
void PlaybackSession::playerPlaying(bool playing) {
    playerPlaying_ = playing;
    if (playing) {
        endCheck_ = 0; // stopped and started again before the stop was settled: it goes on
        if (current_ != 0 && !currentRunning_) {
            currentRunning_ = true;
            emit runStarted(current_);
        }
        return;
    }
    endCheck_ = nextToken_++;
    endCheckRun_ = current_;
    endChecksSent_.push_back(endCheck_);
    engine_.markReached(endCheck_);
}

void PlaybackSession::endCurrentRun(bool finished) {
    currentRunning_ = false;
    emit runEnded(current_, finished);
}

StationId PlaybackSession::addStation(const playback::StationProfile& profile) {
    if (stations_.size() >= static_cast<std::size_t>(playback::StationRoster::kStations)) {
        return 0;
    }
    const StationId station = nextStationId_++;
    stations_.insert(station);
    engine_.addStation(station, profile);
    return station;
}

StationTextId PlaybackSession::sendStationText(StationId station, std::string_view text,
                                               qint64 atNs) {
    const StationTextId id = nextStationId_++;
    engine_.sendStationText(station, id, std::string(text), atNs);
    return id;
}

void PlaybackSession::stopStation(StationId station, qint64 atNs) {
    engine_.stopStation(station, atNs);
}

void PlaybackSession::setStationPitch(StationId station, double pitchHz, qint64 atNs) {
    engine_.setStationPitch(station, pitchHz, atNs);
}

void PlaybackSession::setStationLevel(StationId station, double levelDb, qint64 atNs) {
    engine_.setStationLevel(station, levelDb, atNs);
}

void PlaybackSession::setStationSpeed(StationId station, double wpm, qint64 atNs) {
    engine_.setStationSpeed(station, wpm, atNs);
}

void PlaybackSession::removeStation(StationId station) {
    stations_.erase(station);
    engine_.removeStation(station);
}

} // namespace tonewick::session

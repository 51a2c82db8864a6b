#include "onair/caller_voices.h"

#include "band/receiver_noise.h"

#include <algorithm>
#include <chrono>

namespace tonewick::onair {

namespace {

band::Fading fadingOf(pileup::Fading fading) {
    switch (fading) {
    case pileup::Fading::Qsb:
        return band::Fading::Slow;
    case pileup::Fading::Flutter:
        return band::Fading::Flutter;
    case pileup::Fading::None:
        break;
    }
    return band::Fading::Off;
}

qint64 nanoseconds(pileup::Time time) {
    return static_cast<qint64>(time.count());
}

} // namespace

CallerVoices::CallerVoices(session::PlaybackSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    connect(&session_, &session::PlaybackSession::stationTextEnded, this,
            [this](session::StationId station, session::StationTextId text, bool finished, qint64) {
                textEnded(station, text, finished);
            });
}

CallerVoices::~CallerVoices() {
    silenceAll();
}

double CallerVoices::pitchOf(const Receiver& receiver, double offsetHz) {
    return receiver.pitchHz + offsetHz - receiver.ritHz;
}

double CallerVoices::filterDb(const Receiver& receiver, double offsetHz) {
    return band::ReceiverNoise::passbandGainDb(pitchOf(receiver, offsetHz), receiver.pitchHz,
                                               receiver.filterHz);
}

playback::StationProfile CallerVoices::profileOf(const pileup::Transmission& transmission) const {
    const pileup::StationVoice& voice = transmission.voice;
    playback::StationProfile profile;
    profile.pitchHz = pitchOf(receiver_, voice.pitchOffsetHz);
    profile.levelDb = voice.levelDb + filterDb(receiver_, voice.pitchOffsetHz);
    profile.wpm = voice.speed.characterWpm;
    profile.effectiveWpm =
        voice.speed.effectiveWpm < voice.speed.characterWpm ? voice.speed.effectiveWpm : 0.0;
    profile.fading = fadingOf(voice.fading);
    profile.fadeHz = voice.fadingHz;
    // The same caller fades the same way whenever it comes back on the air.
    profile.seed = static_cast<std::uint64_t>(transmission.station) * 7919U + 1U;
    return profile;
}

bool CallerVoices::play(const pileup::Transmission& transmission) {
    auto found = voices_.find(transmission.station);
    if (found == voices_.end()) {
        const session::StationId id = session_.addStation(profileOf(transmission));
        if (id == 0) {
            return false;
        }
        found = voices_.emplace(transmission.station, Voice{id, transmission.voice}).first;
    } else if (found->second.voice.speed.characterWpm != transmission.voice.speed.characterWpm) {
        // Asked for QRS: the next text at its new speed.
        session_.setStationSpeed(found->second.id, transmission.voice.speed.characterWpm);
    }
    Voice& voice = found->second;
    voice.voice = transmission.voice;
    voice.released = false;
    voice.sounding = true;
    voice.lastStart = transmission.start;
    voice.lastText =
        session_.sendStationText(voice.id, transmission.text, nanoseconds(transmission.start));
    return true;
}

void CallerVoices::tune(const Receiver& receiver) {
    receiver_ = receiver;
    for (const auto& [station, voice] : voices_) {
        session_.setStationPitch(voice.id, pitchOf(receiver_, voice.voice.pitchOffsetHz));
        session_.setStationLevel(voice.id, voice.voice.levelDb +
                                               filterDb(receiver_, voice.voice.pitchOffsetHz));
    }
}

void CallerVoices::release(int station) {
    const auto found = voices_.find(station);
    if (found == voices_.end()) {
        return;
    }
    if (!found->second.sounding) {
        session_.removeStation(found->second.id);
        voices_.erase(found);
        return;
    }
    found->second.released = true;
}

void CallerVoices::textEnded(session::StationId station, session::StationTextId text,
                             bool finished) {
    const auto found = std::ranges::find_if(
        voices_, [station](const auto& entry) { return entry.second.id == station; });
    if (found == voices_.end() || found->second.lastText != text) {
        return;
    }
    const int caller = found->first;
    found->second.sounding = false;
    if (found->second.released) {
        session_.removeStation(station);
        voices_.erase(found);
    }
    emit ended(caller, finished);
}

void CallerVoices::stopAll(qint64 atNs) {
    for (const auto& [station, voice] : voices_) {
        if (voice.sounding && (atNs == 0 || nanoseconds(voice.lastStart) <= atNs)) {
            session_.stopStation(voice.id, atNs);
        }
    }
}

void CallerVoices::silenceAll() {
    for (const auto& [station, voice] : voices_) {
        session_.removeStation(voice.id);
    }
    voices_.clear();
}

} // namespace tonewick::onair

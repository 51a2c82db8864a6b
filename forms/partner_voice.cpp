#include "forms/partner_voice.h"

#include <cmath>

namespace tonewick::forms {

SessionPartnerVoice::SessionPartnerVoice(session::PlaybackSession& session,
                                         std::function<void(int)> shiftPitch,
                                         std::function<double()> pitchHz, QObject* parent)
    : PartnerVoice(parent), session_(session), shiftPitch_(std::move(shiftPitch)),
      pitchHz_(std::move(pitchHz)) {
    connect(&session_, &session::PlaybackSession::runEnded, this, &SessionPartnerVoice::ended);
}

// The session plays semitones: the offset becomes the interval nearest to it.
void SessionPartnerVoice::send(const pileup::Transmission& over) {
    const double base = pitchHz_();
    const double shifted = std::max(base + over.voice.pitchOffsetHz, base / 4.0);
    shiftPitch_(static_cast<int>(std::lround(12.0 * std::log2(shifted / base))));
    sounding_[session_.playDrillText(over.text, over.voice.speed.characterWpm)] = over.station;
}

void SessionPartnerVoice::stop() {
    if (!sounding_.empty()) {
        session_.stop();
    }
    shiftPitch_(0);
}

void SessionPartnerVoice::ended(session::RunId run, bool finished) {
    const auto station = sounding_.find(run);
    if (station == sounding_.end()) {
        return;
    }
    const int id = station->second;
    sounding_.erase(station);
    // The learner's own pitch again, unless another over of ours took this one's place.
    if (sounding_.empty()) {
        shiftPitch_(0);
    }
    emit sent(id, finished);
}

} // namespace tonewick::forms

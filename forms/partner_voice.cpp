#include "forms/partner_voice.h"

#include "limits/limits.h"

#include <algorithm>

namespace tonewick::forms {

namespace {

// No filter to tune in a QSO: the receiver's widest, so a station is heard at its own level
// wherever its pitch falls.
constexpr int kOpenFilterHz = std::ranges::max(settings::limits::kReceiverFilters);

} // namespace

StationPartnerVoice::StationPartnerVoice(session::PlaybackSession& session,
                                         std::function<double()> learnerPitchHz, QObject* parent)
    : PartnerVoice(parent), learnerPitchHz_(std::move(learnerPitchHz)), voices_(session) {
    connect(&voices_, &onair::CallerVoices::ended, this, &PartnerVoice::sent);
}

void StationPartnerVoice::send(const pileup::Transmission& over) {
    const onair::Receiver receiver{learnerPitchHz_(), 0, kOpenFilterHz};
    if (receiver.pitchHz != voices_.receiver().pitchHz ||
        receiver.filterHz != voices_.receiver().filterHz) {
        voices_.tune(receiver);
    }
    // Every voice of the output taken: the over is told ended, so no one waits for it.
    if (!voices_.play(over)) {
        emit sent(over.station, false);
    }
}

void StationPartnerVoice::breakIn(pileup::Time at) {
    voices_.stopAll(static_cast<qint64>(at.count()));
}

void StationPartnerVoice::stop() {
    voices_.silenceAll();
}

} // namespace tonewick::forms

#include "qso/qso_copy.h"

#include <algorithm>
#include <cmath>

namespace tonewick::qso {

namespace {

constexpr double kLeastPitchApartHz = 120.0;

QsoSetup setupOf(const CopySetup& copy, bool callsCq) {
    QsoSetup setup;
    setup.kind = copy.kind;
    setup.partnerCallsCq = callsCq;
    setup.level = copy.level;
    setup.learnerWpm = copy.wpm;
    setup.hour = copy.hour;
    setup.start = copy.start;
    // Another seed for the other side: another station.
    setup.seed = callsCq ? copy.seed : copy.seed ^ 0x9e3779b97f4a7c15ULL;
    setup.secondStation = callsCq;
    return setup;
}

// The other station hears the over as the program keys it.
void hearOver(QsoPartner& listener, const Transmission& over) {
    for (const pileup::OnAirCharacter& character :
         pileup::keyedCharacters(over.text, over.voice.speed, over.start)) {
        listener.hear(character);
    }
    listener.endOver(over.end);
}

std::optional<Time> earliest(std::optional<Time> a, std::optional<Time> b) {
    if (a && b) {
        return std::min(*a, *b);
    }
    return a ? a : b;
}

} // namespace

CopyQso generateQso(std::shared_ptr<const QsoData> data, const CopySetup& setup) {
    QsoPartner calling(data, setupOf(setup, true));
    QsoPartner answering(data, setupOf(setup, false));
    CopyQso qso;
    const Time last = setup.start + setup.longest;
    for (auto next = earliest(calling.nextEvent(), answering.nextEvent());
         next && *next <= last && !(calling.done() && answering.done());
         next = earliest(calling.nextEvent(), answering.nextEvent())) {
        for (Transmission& over : calling.advance(*next)) {
            if (over.station == 1) {
                hearOver(answering, over);
            }
            over.station = over.station == 1 ? kCallingStation : kCallingAlong;
            qso.overs.push_back(std::move(over));
        }
        for (Transmission& over : answering.advance(*next)) {
            hearOver(calling, over);
            over.station = kAnsweringStation;
            qso.overs.push_back(std::move(over));
        }
    }
    // Two pitches the ear can tell apart.
    const double first = calling.partnerStation().voice().pitchOffsetHz;
    const bool tooNear =
        std::abs(answering.partnerStation().voice().pitchOffsetHz - first) < kLeastPitchApartHz;
    for (Transmission& over : qso.overs) {
        if (over.station == kAnsweringStation && tooNear) {
            over.voice.pitchOffsetHz = -over.voice.pitchOffsetHz;
        }
    }
    std::ranges::stable_sort(qso.overs, {}, &Transmission::start);
    qso.calling = calling.partner();
    qso.answering = answering.partner();
    qso.complete = calling.complete() && answering.complete();
    return qso;
}

} // namespace tonewick::qso

#include "onair/pileup_run.h"

#include "keying/keying_service.h"
#include "loading/encoder_text.h"
#include "playback/short_message.h"
#include "session/playback_session.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tonewick::onair {

namespace {

namespace limits = settings::limits;
using pileup::Time;

// The callers' transmissions are handed to their voices this much before they begin, so
// that each starts on its own instant rather than when the request gets there.
constexpr Time kLead = std::chrono::milliseconds(20);
constexpr int kClockMs = 1000;
constexpr double kSecondsPerHour = 3600.0;
// The rate is not told until a minute has gone by: one QSO in ten seconds is no 360 an hour.
constexpr double kShortestRateSeconds = 60.0;

Time now() {
    return sending::steadyNow();
}

std::chrono::sys_seconds utcNow() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

int milliseconds(Time time) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time).count());
}

} // namespace

playback::SoundSettings runSound(playback::SoundSettings user, double pitchHz,
                                 const band::BandConditions& band) {
    user.tone.pitchHz =
        std::clamp(static_cast<int>(std::lround(pitchHz)), limits::toneHz.low, limits::toneHz.high);
    user.note = std::clamp(static_cast<int>(std::lround(playback::noteNumberOf(pitchHz))),
                           limits::note.low, limits::note.high);
    user.band = band;
    user.band.qsb = band::Fading::Off;
    return user;
}

PileUpRun::PileUpRun(session::PlaybackSession& session, keying::KeyingService& keying,
                     RunSetup setup, std::unique_ptr<pileup::CallerSource> callers, RunSound sound,
                     QObject* parent)
    : QObject(parent), session_(session), keying_(keying), setup_(std::move(setup)),
      sound_(std::move(sound)), pileUp_(setup_.pileUp, std::move(callers)), air_(pileUp_),
      keys_(setup_.pileUp.contest, setup_.pileUp.me), voices_(session), keyer_(keying),
      wpm_(setup_.pileUp.learnerWpm), pitchHz_(setup_.receiver.pitchHz) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &PileUpRun::wake);
    clock_.setInterval(kClockMs);
    connect(&clock_, &QTimer::timeout, this, [this] {
        if (now() >= startedAt_ + setup_.length) {
            stop();
            return;
        }
        emit statusChanged();
    });
    connectKeying();
}

PileUpRun::~PileUpRun() {
    // Gone without a word: whoever listened may be going too.
    blockSignals(true);
    stop();
}

void PileUpRun::connectKeying() {
    connect(&keying_, &keying::KeyingService::keyed, this, [this](bool down, qint64 timeNs) {
        if (running_ && down) {
            air_.keyDown(Time(timeNs));
            wake();
        }
    });
    connect(&keying_, &keying::KeyingService::characterSent, this, &PileUpRun::heard);
}

void PileUpRun::start() {
    if (running_) {
        return;
    }
    running_ = true;
    startedAt_ = now();
    startUtc_ = utcNow();
    applySound();
    session_.holdBand(true);
    session_.setInteractive(true);
    voices_.tune(setup_.receiver);
    playback::KeyerSettings keyer = setup_.keyer;
    keyer.wpm = wpm_;
    keyer_.start(keyer);
    clock_.start();
    emit statusChanged();
    wake();
}

void PileUpRun::stop() {
    if (!running_) {
        return;
    }
    const Time at = now();
    if (keyer_.keying(at)) {
        air_.cut(at);
    }
    running_ = false;
    wake_.stop();
    clock_.stop();
    keyer_.stop();
    voices_.silenceAll();
    session_.holdBand(false);
    session_.setInteractive(false);
    if (sound_.setSound && sound_.userSound) {
        sound_.setSound(sound_.userSound());
    }
    RunResult ended = result();
    ended.played = std::chrono::duration_cast<std::chrono::seconds>(at - startedAt_);
    ended.finished = at >= startedAt_ + setup_.length;
    ended.rates = pileup::qsoRates(log_, startedAt_, std::min(at, startedAt_ + setup_.length));
    emit this->ended(ended);
}

void PileUpRun::applySound() {
    if (sound_.setSound && sound_.userSound) {
        sound_.setSound(runSound(sound_.userSound(), pitchHz_, setup_.band));
    }
}

RunResult PileUpRun::result() const {
    RunResult result;
    result.contest = setup_.pileUp.contest;
    result.me = setup_.pileUp.me;
    result.log = log_;
    result.truth = pileUp_.records();
    result.check =
        pileup::checkLog(result.contest, result.me, log_, result.truth, setup_.data->prefixes);
    result.startUtc = startUtc_;
    result.startedAt = startedAt_;
    result.wpm = static_cast<int>(std::lround(wpm_));
    return result;
}

pileup::KeyOutcome PileUpRun::press(pileup::RunKey key) {
    if (!running_) {
        return {{}, std::nullopt, keys_.focus()};
    }
    const pileup::KeyOutcome outcome = keys_.press(key, now(), utcNow());
    if (outcome.logged) {
        log_.push_back(*outcome.logged);
        emit logged(*outcome.logged);
        emit statusChanged();
    }
    if (!outcome.send.empty()) {
        keyMessage(outcome.send, wpm_, false);
    }
    return outcome;
}

void PileUpRun::setField(int index, const std::string& text) {
    keys_.setField(index, text);
}

void PileUpRun::keyMessage(const std::string& text, double wpm, bool queued) {
    const Time at = now();
    if (!queued && keyer_.keying(at)) {
        air_.cut(at);
        loggerTexts_.clear();
    }
    const auto characters =
        sidetoneOff_ ? pileup::keyedCharacters(text, {wpm, wpm}, std::max(at, keyer_.busyUntil()))
                     : keyer_.key(text, wpm, queued, at);
    air_.keyMessage(characters);
    wake();
}

void PileUpRun::keyInput(sending::KeyInput input, bool pressed, Time time) {
    if (!running_) {
        return;
    }
    // Touching the paddles cuts the program's message, as a logger's keyer does.
    if (pressed) {
        abortMessage();
    }
    keying_.keyInput(input, pressed, time);
}

bool PileUpRun::abortMessage() {
    const Time at = now();
    if (!running_ || !keyer_.abort(at)) {
        return false;
    }
    air_.cut(at);
    loggerTexts_.clear();
    wake();
    return true;
}

void PileUpRun::heard(const keying::SentCharacter& character) {
    if (!running_) {
        return;
    }
    const std::string text = loading::toEncoderText(QString(character.character));
    if (!text.empty()) {
        air_.decoded({text.front(), character.start, character.end});
        wake();
    }
}

void PileUpRun::moveRit(int steps) {
    Receiver receiver = voices_.receiver();
    receiver.ritHz = std::clamp(receiver.ritHz + steps * limits::kPileUpRitStepHz,
                                limits::pileUpRitHz.low, limits::pileUpRitHz.high);
    voices_.tune(receiver);
    emit statusChanged();
}

void PileUpRun::changeSpeed(int steps) {
    setLoggerSpeed(static_cast<int>(std::lround(wpm_)) + steps * limits::kPileUpWpmStep);
}

void PileUpRun::setLoggerSpeed(int wpm) {
    wpm_ = std::clamp(wpm, limits::pileUpWpm.low, limits::pileUpWpm.high);
    keyer_.setKeyerWpm(wpm_, now());
    emit statusChanged();
}

void PileUpRun::setTone(int hz) {
    sidetoneOff_ = hz == 0;
    if (hz != 0) {
        pitchHz_ = std::clamp(hz, limits::toneHz.low, limits::toneHz.high);
        Receiver receiver = voices_.receiver();
        receiver.pitchHz = pitchHz_;
        voices_.tune(receiver);
        applySound();
    }
}

void PileUpRun::resetKeyer() {
    sidetoneOff_ = false;
    setLoggerSpeed(static_cast<int>(std::lround(setup_.pileUp.learnerWpm)));
    setTone(static_cast<int>(std::lround(setup_.receiver.pitchHz)));
}

void PileUpRun::keyLoggerText(const logger_link::KeyText& text, std::uint64_t id) {
    if (!running_) {
        emit loggerTextKeyed(id);
        return;
    }
    for (const logger_link::TextRun& run : text.runs) {
        keyMessage(run.text,
                   std::clamp(wpm_ + run.wpmStep, double(limits::pileUpWpm.low),
                              double(limits::pileUpWpm.high)),
                   true);
    }
    loggerTexts_.emplace_back(std::max(now(), keyer_.busyUntil()), id);
    wake();
}

void PileUpRun::reportKeyedTexts(Time at) {
    while (!loggerTexts_.empty() && loggerTexts_.front().first <= at) {
        const std::uint64_t id = loggerTexts_.front().second;
        loggerTexts_.pop_front();
        emit loggerTextKeyed(id);
    }
}

void PileUpRun::releaseFinishedCallers() {
    for (const pileup::CallerRecord& caller : pileUp_.records()) {
        if (!caller.active) {
            voices_.release(caller.station);
        }
    }
}

void PileUpRun::wake() {
    if (!running_) {
        return;
    }
    const Time at = now();
    for (const pileup::Transmission& transmission : air_.advance(at, kLead)) {
        voices_.play(transmission);
    }
    QString fresh;
    for (const pileup::OnAirCharacter& character : air_.takeTold()) {
        fresh += loading::fromEncoderText(std::string(1, character.character));
    }
    if (!fresh.isEmpty()) {
        emit sent(fresh);
    }
    releaseFinishedCallers();
    reportKeyedTexts(at);
    scheduleWake();
}

void PileUpRun::scheduleWake() {
    std::optional<Time> next = air_.nextWake(kLead);
    if (!loggerTexts_.empty()) {
        const Time end = loggerTexts_.front().first;
        next = next ? std::min(*next, end) : end;
    }
    if (!next) {
        wake_.stop();
        return;
    }
    wake_.start(std::max(0, milliseconds(*next - now())));
}

RunStatus PileUpRun::status() const {
    RunStatus status;
    const Time at = running_ ? now() : startedAt_ + setup_.length;
    status.left =
        std::max(std::chrono::seconds(0),
                 std::chrono::ceil<std::chrono::seconds>(startedAt_ + setup_.length - at));
    status.qsos = static_cast<int>(log_.size());
    std::set<std::string> worked;
    for (const pileup::LoggedQso& qso : log_) {
        if (worked.insert(qso.call).second) {
            status.points += pileup::qsoPoints(setup_.pileUp.contest, setup_.data->prefixes,
                                               setup_.pileUp.me.call, qso.call);
        }
    }
    const double seconds = std::chrono::duration<double>(at - startedAt_).count();
    status.rate = seconds < kShortestRateSeconds ? 0.0 : status.qsos * kSecondsPerHour / seconds;
    status.wpm = static_cast<int>(std::lround(wpm_));
    status.ritHz = voices_.receiver().ritHz;
    return status;
}

} // namespace tonewick::onair

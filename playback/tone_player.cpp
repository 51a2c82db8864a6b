#include "playback/tone_player.h"
#include "l10n/output_words.h"

#include "morse/tone_units.h"
#include "playback/message_queue.h"

namespace tonewick::playback {

namespace {
// The stations' ends are looked for every 10 ms while a text is in flight, and never else.
constexpr int kStationPollMs = 10;
} // namespace

TonePlayer::TonePlayer(std::unique_ptr<MidiOutput> output, QObject* parent)
    : QObject(parent), ZTimer1(this), liveKeyer_([this](bool down) { keyTone(down); }, this),
      stations_([this](quint64 station, quint64 text, bool finished, std::int64_t atNs) {
          emit stationTextEnded(station, text, finished, atNs);
      }),
      stationPoll_(this) {
    stationPoll_.setInterval(kStationPollMs);
    connect(&stationPoll_, &QTimer::timeout, this, &TonePlayer::collectStationEnds);
    state_.midiOut = std::move(output);
    ZTimer1.SetEnabled(false);
    ZTimer1.SetInterval(10);
    ZTimer1.SetTimeoutSeconds(10);
    ZTimer1.SetOnTimer([this](QObject* sender) { ZTimer1Timer(sender); });
    connect(&ZTimer1, &timer::TZTimer::runFailed, this, &TonePlayer::errorOccurred);
    connect(&liveKeyer_, &LiveKeyer::keyed, this, &TonePlayer::keyed);
}

TonePlayer::~TonePlayer() {
    shutdown();
}

// Only what arrives through the event loop: the timer's child events come while it is
// still being built.
bool TonePlayer::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MetaCall:
    case QEvent::DeferredDelete:
    case QEvent::Timer:
        ZTimer1.leaveRealTime();
        break;
    default:
        break;
    }
    return QObject::event(event);
}

void TonePlayer::openOutput() {
    if (state_.midiOut) {
        useOutput(std::move(state_.midiOut));
    } else {
        openPreferredOutput();
    }
}

void TonePlayer::openPreferredOutput() {
    const std::vector<OutputChoice> outputs = listOutputs();
    const std::optional<OutputChoice> preferred = findOutput(outputs, preferredOutput_);
    useOutput(makeOutput(preferred ? *preferred : defaultOutput(outputs)));
    if (!preferred && !preferredOutput_.empty()) {
        emit errorOccurred(tr("The sound output \"%1\" is not there any more; Tonewick uses "
                              "\"%2\" instead")
                               .arg(QString::fromStdString(preferredOutput_),
                                    QString::fromStdString(state_.midiOut->name())));
    }
}

void TonePlayer::setSound(const SoundSettings& sound) {
    const bool newInstrument = sound.program != sound_.program || sound.bank != sound_.bank;
    sound_ = sound;
    if (state_.midiOut) {
        state_.midiOut->setOwnSound(sound_);
    }
    if (newInstrument && outputInUse_) {
        selectInstrument();
    }
}

void TonePlayer::setOutputLevel(double levelDb) {
    levelDb_ = levelDb;
    if (state_.midiOut) {
        state_.midiOut->setLevelDb(levelDb);
    }
}

void TonePlayer::holdBand(bool held) {
    const bool before = playing_ || bandHeld_;
    bandHeld_ = held;
    if (state_.midiOut && before != (playing_ || bandHeld_)) {
        state_.midiOut->setRunActive(playing_ || bandHeld_);
    }
}

void TonePlayer::setInteractive(bool interactive) {
    interactive_ = interactive;
    if (state_.midiOut) {
        state_.midiOut->setInteractive(interactive);
    }
}

void TonePlayer::selectInstrument() {
    for (const std::uint32_t message : instrumentMessages(sound_, bankInUse_)) {
        send(message);
    }
    bankInUse_ = sound_.bank;
}

void TonePlayer::selectOutput(const OutputChoice& choice) {
    if (state_.midiOut && !outputFailing_ && state_.midiOut->name() == choice.displayName) {
        return;
    }
    liveKeyer_.releaseAll();
    silence();
    closeOutput();
    stations_.outputClosed();
    useOutput(makeOutput(choice));
}

void TonePlayer::useOutput(std::unique_ptr<MidiOutput> output) {
    state_.midiOut = std::move(output);
    outputInUse_ = true;
    bankInUse_ = 0; // what a device starts with
    failureReported_ = false;
    outputFailing_ = false;
    if (!state_.midiOut->open()) {
        reportFailure(*state_.midiOut);
    }
    state_.midiOut->setLevelDb(levelDb_);
    state_.midiOut->setOwnSound(sound_);
    state_.midiOut->setInteractive(interactive_);
    state_.midiOut->setRunActive(playing_ || bandHeld_);
    emit outputChanged(QString::fromStdString(state_.midiOut->name()));
    selectInstrument();
    stations_.outputOpened(*state_.midiOut);
}

void TonePlayer::closeOutput() {
    outputInUse_ = false;
    if (state_.midiOut) {
        state_.midiOut->close();
    }
}

void TonePlayer::shutdown() {
    liveKeyer_.end();
    stop();
    closeOutput();
    stations_.outputClosed();
    state_.midiOut.reset();
}

void TonePlayer::play(int intervalMs) {
    // A tick length the timer refuses ends the command there: nothing starts.
    if (setInterval(intervalMs)) {
        startPlaying();
    }
}

// Disabled first, as for a tick length in milliseconds.
void TonePlayer::playExact(std::chrono::nanoseconds tick) {
    ZTimer1.SetEnabled(false);
    ZTimer1.SetExactInterval(tick);
    startPlaying();
}

void TonePlayer::startPlaying() {
    if (playing_) {
        return;
    }
    setPlaying(true);
    // A request queued before a Stop is still on its way: it carries the ticks on, and a
    // second chain of requests would play at twice the speed.
    if (ZTimer1.queuedRuns() == 0) {
        ZTimer1.SetEnabled(true);
    }
}

// Disabled first, so that the interval write ends the current run without posting another
// request: the request already queued picks up the new length on its next run.
bool TonePlayer::setInterval(int intervalMs) {
    ZTimer1.SetEnabled(false);
    try {
        ZTimer1.SetInterval(intervalMs);
        return true;
    } catch (const timer::FloatingPointError& error) {
        emit errorOccurred(QString::fromUtf8(error.what()));
        return false;
    }
}

void TonePlayer::stop() {
    ZTimer1.SetEnabled(false);
    silence();
    setPlaying(false);
    ticksHeldAfterCut_ = 0;
}

// The cut comes between two ticks, so the next tick is after it, however soon: that tick
// and the ones held after it, then the silent lead-in, put the first byte a whole gap
// after the cut. A script replaced before its lead-in had sounded nothing: the silence
// owed since the last cut stays as it was.
void TonePlayer::loadScript(morse::SharedScript script, std::size_t replaceGapTicks) {
    if (playing_ && state_.playPos > 0) {
        ticksHeldAfterCut_ = replaceGapTicks > 0 ? replaceGapTicks - 1 : 0;
    }
    silence();
    state_.playPos = 0;
    state_.toneScript = std::move(script);
    lastToneEndNs_ = 0;
}

void TonePlayer::startKeying(const KeyerSettings& settings) {
    liveKeyer_.start(settings);
}

void TonePlayer::keyInput(sending::KeyInput input, bool pressed, sending::Time time,
                          sending::Time handedAt) {
    liveKeyer_.input(input, pressed, time, handedAt);
}

void TonePlayer::endKeying() {
    liveKeyer_.end();
}

// The keyed tone is the player's one note: the same sound, the same Note Off as a script's,
// but heard under the key as soon as the output can sound it. The key comes first: a script
// that sounds is stopped, its Note Off before the key's Note On.
void TonePlayer::keyTone(bool down) {
    if (down && playing_) {
        stop();
    }
    keyedToneDown_ = down;
    if (state_.midiOut) {
        state_.midiOut->operatorKeyed(down);
    }
    down ? soundNote(Delivery::Immediate) : silence(Delivery::Immediate);
}

void TonePlayer::ZTimer1Timer(QObject*) {
    endRun();
    if (!playing_) {
        return; // a request from before a Stop: its tick plays nothing
    }
    holdOrPlayByte();
    if (playing_ && ZTimer1.queuedRuns() == 0) {
        ZTimer1.SetEnabled(true);
    }
}

// A script waits while the operator keys (a key held, an element under way), so that it
// never cuts into the keyed tone nor sounds between the operator's elements.
void TonePlayer::holdOrPlayByte() {
    if (liveKeyer_.busy()) {
        return;
    }
    if (ticksHeldAfterCut_ > 0) {
        --ticksHeldAfterCut_;
        return;
    }
    playByte();
    ++state_.playPos;
    if (atEndMark()) {
        finish();
    }
}

// Turning Enabled off ends the run after this tick; when it is off already (a speed change,
// a stale request), Rearm does the same, or the run would tick on until its timeout.
void TonePlayer::endRun() {
    if (ZTimer1.Enabled()) {
        ZTimer1.SetEnabled(false);
    } else {
        ZTimer1.Rearm();
    }
}

void TonePlayer::playByte() {
    const auto& script = state_.toneScript;
    const std::int32_t pos = state_.playPos;
    if (pos < 1 || !script || static_cast<std::size_t>(pos) > script->size()) {
        return;
    }
    const char byte = (*script)[static_cast<std::size_t>(pos) - 1];
    if (byte == morse::kToneTick) {
        soundNote();
    } else if (byte == morse::kSilentTick && state_.toneOn == 1) {
        silence();
    }
}

// A script that lacks its end mark ends after its last byte, as if the mark followed it.
bool TonePlayer::atEndMark() const {
    const auto& script = state_.toneScript;
    const auto pos = static_cast<std::size_t>(state_.playPos);
    return !script || pos > script->size() || (*script)[pos - 1] == morse::kEndMark;
}

void TonePlayer::finish() {
    silence();
    const std::int64_t lastTone = lastToneEndNs_ != 0 ? lastToneEndNs_ : messageTimeNs();
    const std::int64_t delay = state_.midiOut ? state_.midiOut->heardDelayNs() : 0;
    emit lastToneHeard(lastTone + delay);
    lastToneEndNs_ = 0;
    ZTimer1.SetEnabled(false);
    state_.playPos = 0;
    setPlaying(false);
    emit finished();
}

void TonePlayer::soundNote(Delivery delivery) {
    if (state_.toneOn == 0) {
        // The Note Off is the sounding note's own, whatever note comes next.
        noteOff_ = noteOffMessage(sound_);
        send(noteOnMessage(sound_), delivery);
        state_.toneOn = 1;
    }
}

// While the key holds the tone, it is the key's: a Stop, a new script or a change of sound
// never ends it; the key's own release does.
void TonePlayer::silence(Delivery delivery) {
    if (state_.toneOn == 1 && !keyedToneDown_) {
        send(noteOff_, delivery);
        state_.toneOn = 0;
        lastToneEndNs_ = messageTimeNs();
    }
}

void TonePlayer::send(std::uint32_t message, Delivery delivery) {
    if (!state_.midiOut) {
        return;
    }
    state_.midiResult = deliver(message, delivery);
    outputFailing_ = state_.midiResult != 0;
    if (state_.midiResult != 0) {
        reportFailure(*state_.midiOut);
    }
}

// A tick's message is timed by when the tick was due, not by when its handler got to it: an
// output that places messages in time then keeps every element to its exact length.
std::uint32_t TonePlayer::deliver(std::uint32_t message, Delivery delivery) {
    MidiOutput& output = *state_.midiOut;
    if (delivery == Delivery::Immediate) {
        return output.sendImmediate(message);
    }
    const std::optional<std::int64_t> due = ZTimer1.tickDueNs();
    return due ? output.sendAt(message, *due) : output.send(message);
}

std::int64_t TonePlayer::messageTimeNs() const {
    return ZTimer1.tickDueNs().value_or(steadyNowNs());
}

void TonePlayer::setPlaying(bool playing) {
    if (playing_ != playing) {
        playing_ = playing;
        // The band plays through the run, between the characters too, and ends with it
        // (unless it is held on).
        if (state_.midiOut && !bandHeld_) {
            state_.midiOut->setRunActive(playing);
        }
        emit playingChanged(playing);
    }
}

void TonePlayer::addStation(quint64 station, const StationProfile& profile) {
    if (state_.midiOut) {
        stations_.add(station, profile, *state_.midiOut);
    }
}

void TonePlayer::sendStationText(quint64 station, quint64 text, const std::string& characters,
                                 qint64 atNs) {
    if (!state_.midiOut) {
        emit stationTextEnded(station, text, false, atNs);
        return;
    }
    stations_.send(station, text, characters, atNs, *state_.midiOut);
    if (stations_.textsInFlight() && !stationPoll_.isActive()) {
        stationPoll_.start();
    }
}

void TonePlayer::stopStation(quint64 station, qint64 atNs) {
    if (state_.midiOut) {
        stations_.stop(station, atNs, *state_.midiOut);
    }
}

void TonePlayer::setStationPitch(quint64 station, double pitchHz, qint64 atNs) {
    if (state_.midiOut) {
        stations_.setPitch(station, pitchHz, atNs, *state_.midiOut);
    }
}

void TonePlayer::setStationLevel(quint64 station, double levelDb, qint64 atNs) {
    if (state_.midiOut) {
        stations_.setLevel(station, levelDb, atNs, *state_.midiOut);
    }
}

void TonePlayer::setStationSpeed(quint64 station, double wpm, qint64 atNs) {
    if (state_.midiOut) {
        stations_.setSpeed(station, wpm, atNs, *state_.midiOut);
    }
}

void TonePlayer::removeStation(quint64 station) {
    if (state_.midiOut) {
        stations_.remove(station, *state_.midiOut);
    }
}

void TonePlayer::stopStations() {
    if (state_.midiOut) {
        stations_.stopAll(*state_.midiOut);
    }
}

void TonePlayer::collectStationEnds() {
    if (state_.midiOut) {
        stations_.collect(*state_.midiOut);
    }
    if (!stations_.textsInFlight()) {
        stationPoll_.stop();
    }
}

void TonePlayer::reportFailure(const MidiOutput& output) {
    outputFailing_ = true;
    if (!failureReported_) {
        failureReported_ = true;
        const QString phrased = l10n::outputFailureText(output.failure());
        emit errorOccurred(phrased.isEmpty() ? QString::fromStdString(output.errorText())
                                             : phrased);
    }
}

} // namespace tonewick::playback

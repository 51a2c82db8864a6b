#include "keying/keying_service.h"

#include "keying/adapter_thread.h"
#include "loading/encoder_text.h"
#include "playback/playback_engine.h"

namespace tonewick::keying {

namespace {

// Often enough that a character shows within a blink of its gap ending.
constexpr int kPollMs = 20;
// Without a pause of its own, an over ends after two word gaps of the speed read.
constexpr int kOverPauseUnits = 14;

std::optional<KeySource> sourceOf(const QString& id) {
    const QString api = id.section(QLatin1Char('|'), 0, 0);
    if (api != QLatin1String("JACK") && api != QLatin1String("ALSA")) {
        return std::nullopt;
    }
    return KeySource{api.toStdString(), id.section(QLatin1Char('|'), 1).toStdString()};
}

MidiInputChoice choiceOf(const KeySource& source) {
    const QString port = QString::fromStdString(source.port);
    const QString api = QString::fromStdString(source.api);
    return {api + QLatin1Char('|') + port, QStringLiteral("%1 (%2)").arg(port, api)};
}

} // namespace

// The adapters' threads key the player directly: PlaybackEngine::keyInput only queues.
KeyingService::KeyingService(playback::PlaybackEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine),
      adapters_(std::make_unique<AdapterThread>([&engine](const KeyAction& action, Time time) {
          engine.keyInput(action.input, action.pressed, time.count());
      })) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &KeyingService::poll);
    connect(&engine_, &playback::PlaybackEngine::keyed, this, &KeyingService::edge);
}

KeyingService::~KeyingService() {
    adapters_.reset();
    if (listening_) {
        engine_.endKeying();
    }
}

void KeyingService::startListening(const playback::KeyerSettings& keyer) {
    decoder_.emplace(keyer.wpm);
    text_.clear();
    characters_.clear();
    overReported_ = true;
    keyDown_ = false;
    listening_ = true;
    engine_.startKeying(keyer);
    poll_.start();
}

void KeyingService::stopListening() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    poll_.stop();
    engine_.endKeying();
    report(decoder_->finish());
}

void KeyingService::keyInput(sending::KeyInput input, bool pressed, sending::Time time) {
    engine_.keyInput(input, pressed, time.count());
}

void KeyingService::edge(bool down, qint64 timeNs) {
    if (!listening_) {
        return;
    }
    decoder_->add({down, sending::Time(timeNs)});
    keyDown_ = down;
    overReported_ = overReported_ && !down;
    emit keyed(down, timeNs);
    poll();
}

void KeyingService::poll() {
    const sending::Time now = sending::steadyNow();
    report(decoder_->poll(now));
    const std::optional<sending::Time> release = decoder_->lastRelease();
    const sending::Time pause =
        overPause_ > sending::Time::zero()
            ? overPause_
            : std::chrono::round<sending::Time>(
                  std::chrono::duration<double>(kOverPauseUnits * decoder_->unitSeconds()));
    if (!overReported_ && !keyDown_ && release && now - *release >= pause) {
        overReported_ = true;
        emit overEnded(release->count());
    }
}

// The decoder's characters line up with its text: the fresh ones are the last.
void KeyingService::report(const std::string& fresh) {
    if (fresh.empty()) {
        return;
    }
    const std::vector<sending::ReadCharacter>& read = decoder_->characters();
    const QString freshText = loading::fromEncoderText(fresh);
    for (std::size_t i = read.size() - fresh.size(); i < read.size(); ++i) {
        const QChar character = loading::fromEncoderText(std::string(1, read[i].character)).at(0);
        characters_.push_back({character, read[i].start, read[i].end});
    }
    text_ += freshText;
    emit charactersSent(freshText);
    for (std::size_t i = characters_.size() - fresh.size(); i < characters_.size(); ++i) {
        emit characterSent(characters_[i]);
    }
}

sending::FistReport KeyingService::fistReport() const {
    return decoder_ ? sending::measureFist(*decoder_) : sending::FistReport{};
}

sending::FistReport KeyingService::fistReport(sending::Time from, sending::Time to) const {
    return decoder_ ? sending::measureFist(*decoder_, from, to) : sending::FistReport{};
}

void KeyingService::setMidiInput(const QString& id) {
    midiInput_ = id;
    if (midiUsers_ > 0) {
        openMidiInputs();
    }
}

void KeyingService::useMidiInputs(bool inUse) {
    const int before = midiUsers_;
    midiUsers_ = std::max(0, midiUsers_ + (inUse ? 1 : -1));
    if (before == 0 && midiUsers_ > 0) {
        openMidiInputs();
    } else if (before > 0 && midiUsers_ == 0) {
        ++generation_;
        adapters_->close();
    }
}

// The answer comes on the adapters' thread and is queued here; one that an open or close
// since has overtaken is dropped.
void KeyingService::openMidiInputs() {
    const quint64 generation = ++generation_;
    emit midiInputsLooking();
    adapters_->open(sourceOf(midiInput_), [this, generation](AdaptersOpened found) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, found = std::move(found)] {
                if (generation == generation_) {
                    opened(found);
                }
            },
            Qt::QueuedConnection);
    });
}

void KeyingService::opened(const AdaptersOpened& found) {
    QList<MidiInputChoice> choices;
    for (const KeySource& source : found.sources) {
        choices.push_back(choiceOf(source));
    }
    emit midiInputsFound(choices, QString::fromStdString(found.jackPort),
                         QString::fromStdString(found.error));
}

} // namespace tonewick::keying

#include "playback/synth_output.h"

#include "callsigns/seeded_draw.h"
#include "playback/audio_threads.h"
#include "playback/fluid_log.h"
#include "playback/midi_apply.h"
#ifdef TONEWICK_HAVE_PULSE
#include "playback/pulse_stream.h"
#endif
#include "playback/synth_environment.h"
#include "playback/synth_setup.h"
#include "playback/timed_renderer.h"

#include <fluidsynth.h>

#include <memory>

namespace tonewick::playback {
namespace {

#ifdef __linux__
constexpr const char* kSoundfontHint = "; the package fluid-soundfont-gm provides one";
#else
constexpr const char* kSoundfontHint = "";
#endif

#ifdef TONEWICK_HAVE_PULSE
using AudioStream = PulseStream;
#else
struct AudioStream {};
#endif

// FluidSynth's plain rendering, for a stream of our own when messages are not placed.
int renderSynth(void* synth, int len, int nfx, float* fx[], int nout, float* out[]) {
    return fluid_synth_process(static_cast<fluid_synth_t*>(synth), len, nfx, fx, nout, out);
}

// Program change, and the bank select (controllers 0 and 32) that goes before one.
bool choosesInstrument(std::uint32_t packedMessage) {
    const std::uint32_t kind = packedMessage & 0xF0U;
    const std::uint32_t controller = (packedMessage >> 8U) & 0x7FU;
    return kind == 0xC0U || (kind == 0xB0U && (controller == 0U || controller == 32U));
}

constexpr const char* kWhatToDo =
    "Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in \"Config\" > "
    "\"MIDI-Device\".";

std::string withDetail(std::string message, const std::string& detail) {
    if (!detail.empty()) {
        message += " (" + detail + ")";
    }
    return message + ". Tonewick goes on without sound.";
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// The English of a failure; the program's own words for it are phrased from the same code.
std::string englishText(const OutputFailure& failure) {
    using Kind = OutputFailure::Kind;
    switch (failure.kind) {
    case Kind::NoSoundfont:
        return withDetail("The built-in synthesizer found no General MIDI soundfont" +
                              std::string(kSoundfontHint),
                          "looked for " + joined(failure.tried));
    case Kind::SoundfontNotLoaded:
        return withDetail("The built-in synthesizer could not load the soundfont " +
                              failure.soundfont,
                          failure.detail);
    case Kind::SynthNotStarted:
        return withDetail("The built-in synthesizer could not be started", failure.detail);
    case Kind::NothingToSoundThrough:
        return "The built-in synthesizer has nothing to sound through: no sound server "
               "answered and no sound card could be opened (tried " +
               joined(failure.tried) + "). " + kWhatToDo + " Tonewick goes on without sound.";
    case Kind::SynthNotOpen:
        return "The built-in synthesizer is not open.";
    case Kind::MessageNotTaken:
        return "The built-in synthesizer does not take this MIDI message.";
    case Kind::MessageRefused:
        return "The built-in synthesizer refused a MIDI message.";
    case Kind::StoppedTakingNotes:
        return "The built-in synthesizer's sound output has stopped taking notes.";
    case Kind::SoundServerGone:
        return std::string("The sound server has gone away, so the built-in synthesizer is "
                           "silent. It sounds again as soon as a sound server runs. ") +
               kWhatToDo;
    case Kind::None:
        break;
    }
    return {};
}

OutputFailure setUpFailure(const ToneSynthFailure& failure) {
    using Kind = OutputFailure::Kind;
    switch (failure.kind) {
    case ToneSynthFailure::Kind::NoSoundfont:
        return {Kind::NoSoundfont, failure.lookedFor, {}, {}};
    case ToneSynthFailure::Kind::SoundfontNotLoaded:
        return {Kind::SoundfontNotLoaded, {}, failure.soundfont, failure.detail};
    default:
        return {Kind::SynthNotStarted, {}, {}, failure.detail};
    }
}

void configureDriver(fluid_settings_t* fluid, const SynthSettings& settings) {
    fluid_settings_setint(fluid, "audio.periods", settings.periods);
    fluid_settings_setint(fluid, "audio.jack.autoconnect", 1);
    fluid_settings_setstr(fluid, "audio.jack.id", "Tonewick");
}

} // namespace

struct SynthOutput::Engine {
    FluidSettingsPtr settings;
    FluidSynthPtr synth;
    std::unique_ptr<TimedRenderer> renderer;
    // Last, so that they go first: no audio callback outlives what it renders.
    FluidDriverPtr driver;
    std::unique_ptr<AudioStream> stream;
    std::string driverName;
    std::string soundfontPath;
};

std::string fluidsynthVersion() {
    return fluid_version_str();
}

SynthOutput::SynthOutput(SynthSettings settings) : settings_(std::move(settings)) {}

SynthOutput::~SynthOutput() = default;

std::string SynthOutput::name() const {
    return "Built-in synthesizer";
}

bool SynthOutput::open() {
    if (engine_) {
        return true;
    }
    error_.clear();
    failure_ = {};
    FluidErrorCapture capture;
    ToneSynthFailure failure;
    std::optional<ToneSynth> tone =
        setUpToneSynth(settings_.sampleRate, levelDb_, settings_.soundfonts, failure);
    if (!tone) {
        return fail(setUpFailure(failure));
    }
    auto engine = std::make_unique<Engine>();
    engine->settings = std::move(tone->settings);
    engine->synth = std::move(tone->synth);
    engine->soundfontPath = std::move(tone->soundfontPath);
    configureDriver(engine->settings.get(), settings_);
    if (!startAudio(*engine)) {
        return false;
    }
    engine_ = std::move(engine);
    applyLevel();
    installSoundEngine();
    return true;
}

bool SynthOutput::startAudio(Engine& engine) {
    if (!settings_.withAudio) {
        return true;
    }
    const std::vector<std::string> drivers = settings_.audioDrivers.empty()
                                                 ? platformAudioDrivers(engine.settings.get())
                                                 : settings_.audioDrivers;
    for (const std::string& driver : drivers) {
        if (!audioDriverMayWork(driver, settings_.jackServerRunning)) {
            continue;
        }
        if (driver == "pulseaudio" && startPulseStream(engine)) {
            engine.driverName = driver;
            raiseClientThreads(engine);
            return true;
        }
        if (!driver.empty()) {
            fluid_settings_setstr(engine.settings.get(), "audio.driver", driver.c_str());
        }
        fluid_settings_setint(engine.settings.get(), "audio.period-size",
                              settings_.periodSize > 0 ? settings_.periodSize
                                                       : usualPeriodSize(driver));
        engine.driver.reset(startDriver(engine));
        if (engine.driver) {
            engine.driverName = driver.empty() ? "default" : driver;
            raiseClientThreads(engine);
            return true;
        }
    }
    // What the audio libraries said ("pa_simple_new() failed ...") tells a learner nothing.
    return fail({OutputFailure::Kind::NothingToSoundThrough, driverNames(drivers), {}, {}});
}

fluid_audio_driver_t* SynthOutput::startDriver(Engine& engine) {
    if (!settings_.placeAtSamples) {
        return new_fluid_audio_driver(engine.settings.get(), engine.synth.get());
    }
    // The renderer has to exist before the driver, which may call it as soon as it starts.
    engine.renderer = std::make_unique<TimedRenderer>(engine.synth.get());
    fluid_audio_driver_t* driver = new_fluid_audio_driver2(
        engine.settings.get(), &TimedRenderer::render, engine.renderer.get());
    if (driver == nullptr) {
        // send() takes the presence of a renderer to mean that an audio thread empties its queue,
        // so none may remain after a failure.
        engine.renderer.reset();
    }
    return driver;
}

// FluidSynth's PulseAudio driver queues a single period in the server, so only a long
// period (and late rendering) keeps its sound whole; a stream of our own keeps a deep
// queue topped up in small blocks. Without the client library, FluidSynth's driver is used.
bool SynthOutput::startPulseStream(Engine& engine) {
#ifdef TONEWICK_HAVE_PULSE
    PulseStreamSettings stream;
    fluid_settings_getnum(engine.settings.get(), "synth.sample-rate", &stream.sampleRate);
    stream.blockFrames = settings_.periodSize > 0 ? settings_.periodSize : 256;
    stream.queuedFrames = static_cast<int>(stream.sampleRate * settings_.pulseQueueMs / 1000.0);
    stream.ceilingFrames =
        static_cast<int>(stream.sampleRate * settings_.pulseQueueCeilingMs / 1000.0);
    stream.interactive = interactive_;
    stream.interactiveQueuedFrames =
        static_cast<int>(stream.sampleRate * settings_.pulseInteractiveQueueMs / 1000.0);
    stream.interactiveBlockFrames = settings_.pulseInteractiveBlockFrames;
    fluid_settings_getint(engine.settings.get(), "audio.realtime-prio", &stream.realtimePriority);
    RenderBlock render = &renderSynth;
    void* data = engine.synth.get();
    if (settings_.placeAtSamples) {
        engine.renderer = std::make_unique<TimedRenderer>(engine.synth.get());
        render = &TimedRenderer::render;
        data = engine.renderer.get();
        if (settings_.restWhenSilent) {
            stream.idle = &TimedRenderer::idle;
        }
    }
    std::string error;
    engine.stream = PulseStream::start(stream, render, data, error);
    if (!engine.stream) {
        engine.renderer.reset();
    }
    return engine.stream != nullptr;
#else
    (void)engine;
    return false;
#endif
}

// FluidSynth raises its own audio thread (audio.realtime-prio) where the system allows it;
// the thread of the sound server's client library, which carries the audio on, needs the same.
void SynthOutput::raiseClientThreads(Engine& engine) {
    if (engine.driverName == "pulseaudio") {
        int priority = 0;
        fluid_settings_getint(engine.settings.get(), "audio.realtime-prio", &priority);
        if (priority > 0) {
            raiseSoundServerThreads(priority);
        }
    }
}

std::uint32_t SynthOutput::send(std::uint32_t packedMessage) {
    return sendAt(packedMessage, steadyNowNs());
}

// Why a message can't be taken at all; 0 when it can.
std::uint32_t SynthOutput::refusal(std::uint32_t packedMessage) {
    if (!engine_) {
        if (error_.empty()) {
            fail({OutputFailure::Kind::SynthNotOpen, {}, {}, {}});
        }
        return kNotOpen;
    }
    if (!isSupportedMessage(packedMessage)) {
        fail({OutputFailure::Kind::MessageNotTaken, {}, {}, {}});
        return kUnsupportedMessage;
    }
    return 0;
}

std::uint32_t SynthOutput::sendImmediate(std::uint32_t packedMessage) {
    if (const std::uint32_t refused = refusal(packedMessage); refused != 0) {
        return refused;
    }
    if (serverGone()) {
        return kServerGone;
    }
    if (engine_->renderer && !choosesInstrument(packedMessage)) {
        return postToAudioThread(packedMessage, steadyNowNs(), true);
    }
    return sendAt(packedMessage, steadyNowNs());
}

std::uint32_t SynthOutput::sendAt(std::uint32_t packedMessage, std::int64_t dueNs) {
    if (const std::uint32_t refused = refusal(packedMessage); refused != 0) {
        return refused;
    }
    if (serverGone()) {
        return kServerGone;
    }
    // A program change loads its samples from disk: that belongs on this thread, never on
    // the audio thread, and it is not timing-critical (it comes before any note). A bank
    // select goes the same way, or the program change would overtake it in the queue.
    if (engine_->renderer && !choosesInstrument(packedMessage)) {
        return postToAudioThread(packedMessage, dueNs);
    }
    if (applyMidiMessage(engine_->synth.get(), packedMessage) != ApplyResult::Applied) {
        fail({OutputFailure::Kind::MessageRefused, {}, {}, {}});
        return kSynthRefused;
    }
    return 0;
}

// Applying a message here, ahead of the ones still queued, could leave a note sounding.
std::uint32_t SynthOutput::postToAudioThread(std::uint32_t packedMessage, std::int64_t sentNs,
                                             bool immediate) {
    TimedRenderer& renderer = *engine_->renderer;
    if (!(immediate ? renderer.postImmediate(packedMessage, sentNs)
                    : renderer.post(packedMessage, sentNs))) {
        fail({OutputFailure::Kind::StoppedTakingNotes, {}, {}, {}});
        return kSynthRefused;
    }
    wakeStream();
    return 0;
}

// The sound server went away (killed, stopped, restarted): the output says so and stays
// silent until a server answers again. The next one is looked for with the messages sent,
// at most once a second: while none runs, its socket refuses at once.
bool SynthOutput::serverGone() {
#ifdef TONEWICK_HAVE_PULSE
    if (engine_->driverName != "pulseaudio" || (engine_->stream && !engine_->stream->gone())) {
        return false;
    }
    if (reconnect()) {
        return false;
    }
    fail({OutputFailure::Kind::SoundServerGone, {}, {}, {}});
    return true;
#else
    return false;
#endif
}

// A new stream and renderer in place of the dead ones; what the synthesizer still sounded
// for the old stream is silenced first, since its Note Off may never have been played.
bool SynthOutput::reconnect() {
#ifdef TONEWICK_HAVE_PULSE
    const std::int64_t now = steadyNowNs();
    if (now < nextReconnectNs_) {
        return false;
    }
    nextReconnectNs_ = now + 1'000'000'000;
    engine_->stream.reset();
    engine_->renderer.reset();
    fluid_synth_all_sounds_off(engine_->synth.get(), -1);
    if (!startPulseStream(*engine_)) {
        return false;
    }
    raiseClientThreads(*engine_);
    applyOwnSound();
    return true;
#else
    return false;
#endif
}

// A stream that rests in silence starts again for the message just posted.
void SynthOutput::wakeStream() {
#ifdef TONEWICK_HAVE_PULSE
    if (engine_->stream) {
        engine_->stream->wake();
    }
#endif
}

std::int64_t SynthOutput::heardDelayNs() const {
    if (!engine_ || !engine_->renderer) {
        return 0;
    }
    std::int64_t delay = engine_->renderer->placementDelayNs();
#ifdef TONEWICK_HAVE_PULSE
    if (engine_->stream) {
        delay += engine_->stream->speakerDelayNs();
    }
#endif
    return delay;
}

void SynthOutput::close() {
    // Ends the audio output first, then frees what it was rendering. Messages still queued are
    // dropped with the renderer.
    engine_.reset();
}

std::string SynthOutput::errorText() const {
    return error_;
}

OutputFailure SynthOutput::failure() const {
    return failure_;
}

void SynthOutput::setLevelDb(double levelDb) {
    levelDb_ = levelDb;
    applyLevel();
}

void SynthOutput::applyLevel() {
    if (engine_) {
        fluid_synth_set_gain(engine_->synth.get(), static_cast<float>(synthGainFor(levelDb_)));
        applyOwnSound();
    }
}

void SynthOutput::setOwnSound(const SoundSettings& sound) {
    ownSound_ = sound;
    applyOwnSound();
}

double SynthOutput::toneAmplitude() const {
    return ownToneAmplitude(ownSound_, levelDb_);
}

// One engine for as long as the output is open: every later change of the sound is a
// command it takes on its sample, so the band, the stations and what they keyed run on. The
// band's draws start from the clock: every start of the program sounds another band.
void SynthOutput::installSoundEngine() {
    if (!engine_ || !engine_->renderer) {
        return;
    }
    engine_->renderer->setSoundEngine(std::make_unique<band::SoundEngine>(
        soundEngineSetup(ownSound_, levelDb_, sampleRate(), callsigns::freshSeed())));
    engineSound_ = ownSound_;
    engineSound_.breakIn = band::BreakIn::Off;
    engineLevelDb_ = 0.0;
    applyOwnSound();
}

bool SynthOutput::commandEngine(band::Command::Kind kind, double value) {
    band::Command command;
    command.kind = kind;
    command.value = value;
    const bool taken = engine_->renderer->commands().post(command, steadyNowNs());
    wakeStream();
    return taken;
}

// Only what changed is told, so a sprint item's pitch moves the tone and nothing else.
// New band conditions make a new band (on this thread); the engine lets go of the old one.
void SynthOutput::applyOwnSound() {
    if (!engine_ || !engine_->renderer) {
        return;
    }
    using Kind = band::Command::Kind;
    const SoundSettings& was = engineSound_;
    const SoundSettings& now = ownSound_;
    if (now.tone.pitchHz != was.tone.pitchHz) {
        commandEngine(Kind::TonePitch, now.tone.pitchHz);
    }
    if (now.tone.riseMs != was.tone.riseMs) {
        commandEngine(Kind::ToneRise, now.tone.riseMs);
    }
    if (now.clickFreeTone != was.clickFreeTone) {
        commandEngine(Kind::ClickFree, now.clickFreeTone ? 1.0 : 0.0);
    }
    if (now.clickFreeTone != was.clickFreeTone || now.velocity != was.velocity ||
        levelDb_ != engineLevelDb_) {
        commandEngine(Kind::ToneAmplitude, toneAmplitude());
        commandEngine(Kind::StationGain, levelFactor(levelDb_));
    }
    if (now.breakIn != was.breakIn) {
        commandEngine(Kind::BreakIn, static_cast<double>(now.breakIn));
    }
    if (now.band != was.band) {
        std::shared_ptr<band::BandSound> band;
        if (now.band.any()) {
            band = std::make_shared<band::BandSound>(sampleRate(), now.tone.pitchHz, now.band,
                                                     toneAmplitude(), callsigns::freshSeed());
        }
        band::Command command;
        command.kind = Kind::Band;
        command.band = band.get();
        engine_->renderer->commands().post(command, steadyNowNs(), band);
        wakeStream();
    }
    engineSound_ = now;
    engineLevelDb_ = levelDb_;
}

bool SynthOutput::takesStations() const {
    return engine_ && engine_->renderer;
}

bool SynthOutput::orderStation(const StationOrder& order) {
    if (!takesStations() || !engine_->renderer->commands().post(order)) {
        return false;
    }
    wakeStream();
    return true;
}

void SynthOutput::collectStationEnds(std::vector<StationEnd>& ends) {
    if (takesStations()) {
        engine_->renderer->commands().collect(ends);
    }
}

void SynthOutput::operatorKeyed(bool down) {
    if (takesStations() && ownSound_.breakIn != band::BreakIn::Off) {
        (void)postToAudioThread(down ? TimedRenderer::kOperatorKeyDown
                                     : TimedRenderer::kOperatorKeyUp,
                                steadyNowNs(), true);
    }
}

void SynthOutput::setRunActive(bool active) {
    if (engine_ && engine_->renderer) {
        (void)postToAudioThread(active ? TimedRenderer::kRunStarts : TimedRenderer::kRunEnds,
                                steadyNowNs());
    }
#ifdef TONEWICK_HAVE_PULSE
    if (engine_ && engine_->stream && active) {
        engine_->stream->restartQueue();
    }
#endif
}

void SynthOutput::setInteractive(bool interactive) {
    // Stored even when no stream is open, since startPulseStream() reads it when it makes one.
    interactive_ = interactive;
#ifdef TONEWICK_HAVE_PULSE
    if (engine_ && engine_->stream) {
        engine_->stream->setInteractive(interactive);
    }
#endif
}

SynthOutput::QueueReport SynthOutput::queueReport() const {
    QueueReport report;
#ifdef TONEWICK_HAVE_PULSE
    if (engine_ && engine_->stream) {
        const PulseStream& stream = *engine_->stream;
        report = {stream.queuedMs(), stream.underruns(), stream.nearMisses(),
                  stream.lowestAheadMs(), stream.rests()};
    }
#endif
    return report;
}

std::string SynthOutput::audioDriver() const {
    return engine_ ? engine_->driverName : std::string();
}

std::string SynthOutput::soundfont() const {
    return engine_ ? engine_->soundfontPath : std::string();
}

double SynthOutput::sampleRate() const {
    // While closed this is the rate asked for; once open, it is the one FluidSynth holds.
    double rate = settings_.sampleRate;
    if (engine_) {
        fluid_settings_getnum(engine_->settings.get(), "synth.sample-rate", &rate);
    }
    return rate;
}

bool SynthOutput::render(std::span<float> left, std::span<float> right) {
    // Refused while a driver or stream is attached, because its thread renders the same
    // synthesizer and would lose the samples taken here. Both spans must have one length, as only
    // the left one's is passed on.
    if (!engine_ || engine_->driver || engine_->stream || left.size() != right.size()) {
        return false;
    }
    // Each channel is written from offset 0 in steps of 1, into its own buffer. No renderer exists
    // in this state, so the own sound is not part of the result.
    return fluid_synth_write_float(engine_->synth.get(), static_cast<int>(left.size()), left.data(),
                                   0, 1, right.data(), 0, 1) == FLUID_OK;
}

bool SynthOutput::fail(OutputFailure failure) {
    error_ = englishText(failure);
    failure_ = std::move(failure);
    return false;
}

} // namespace tonewick::playback

#pragma once

#include "playback/midi_output.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

using fluid_audio_driver_t = struct _fluid_audio_driver_t;

namespace tonewick::playback {

class FluidErrorCapture;

/// @brief The synthesizer's output level (FluidSynth's synth.gain, 0 to 10) that makes the
/// tone peak near -6 dBFS: as loud as other Morse programs play, with some room left.
/// FluidSynth's own default (0.2) is made for dense music, where one voice of the square
/// lead comes out near -38 dBFS.
inline constexpr double kDefaultSynthGain = 7.8;

/// @brief The version of the FluidSynth library in use, as it reports itself.
std::string fluidsynthVersion();

/// @brief How a SynthOutput makes its sound. The defaults are what the program uses.
struct SynthSettings {
    /// @brief Soundfont files to try, in order; empty: FluidSynth's default soundfont, then
    /// the places where Linux distributions install a General MIDI soundfont.
    std::vector<std::string> soundfonts;
    /// @brief Audio drivers to try, in order; empty: the platform's usual order.
    std::vector<std::string> audioDrivers;
    /// @brief Asked before the JACK audio driver is tried: whether a JACK server runs. A
    /// JACK client would otherwise start a server of its own, which takes seconds and fails
    /// on a machine without a sound card. Empty: the JACK driver is never tried. The output
    /// catalog, which knows JACK, fills it in.
    std::function<bool()> jackServerRunning;
    /// @brief False: no audio driver at all; the samples are pulled with render() instead.
    bool withAudio = true;
    double sampleRate = 48000.0;
    /// @brief Frames per audio buffer, and buffers in the driver's queue (drivers that take
    /// them: PulseAudio, ALSA; a JACK server sets its own). 0: the driver's usual size
    /// (usualPeriodSize()). With messages placed on their samples the buffer size no longer
    /// sets the timing, only the latency.
    int periodSize = 0;
    int periods = 3;
    /// @brief Through PulseAudio, the synthesizer's own stream: the milliseconds the server
    /// keeps queued (the output latency), topped up in blocks of periodSize (or 256) frames.
    int pulseQueueMs = 40;
    /// @brief The most the stream's queue grows to after underruns, for the rest of a run.
    int pulseQueueCeilingMs = 200;
    /// @brief While latency matters (setInteractive): the stream's queue in milliseconds, and
    /// the blocks it is topped up in, so that a sidetone is heard as soon as the server lets it.
    double pulseInteractiveQueueMs = 8.0;
    int pulseInteractiveBlockFrames = 64;
    /// @brief True: the stream rests while nothing sounds (no rendering, no wake-ups), and
    /// starts again with the next message.
    bool restWhenSilent = true;
    /// @brief True: each message is played on the sample that keeps it a fixed time after
    /// its send. False: it takes effect when the next buffer is rendered (FluidSynth's own
    /// way), which makes the buffer size the timing jitter.
    bool placeAtSamples = true;
};

/// @brief The built-in synthesizer: an in-process FluidSynth with a General MIDI soundfont
/// behind the same MIDI output interface as an external device. open(), send() and close()
/// belong to one thread (the player's); the audio driver renders on a thread of its own.
class SynthOutput final : public MidiOutput {
public:
    explicit SynthOutput(SynthSettings settings = {});
    ~SynthOutput() override;
    SynthOutput(const SynthOutput&) = delete;
    SynthOutput& operator=(const SynthOutput&) = delete;

    std::string name() const override;
    bool open() override;
    std::uint32_t send(std::uint32_t packedMessage) override;
    std::uint32_t sendAt(std::uint32_t packedMessage, std::int64_t dueNs) override;
    /// @brief A keyed tone: on the first sample the stream has not rendered yet.
    std::uint32_t sendImmediate(std::uint32_t packedMessage) override;
    std::int64_t heardDelayNs() const override;
    void close() override;
    std::string errorText() const override;
    OutputFailure failure() const override;
    void setLevelDb(double levelDb) override;
    void setOwnSound(const SoundSettings& sound) override;
    void setRunActive(bool active) override;
    void setInteractive(bool interactive) override;
    bool takesStations() const override;
    bool orderStation(const StationOrder& order) override;
    void collectStationEnds(std::vector<StationEnd>& ends) override;
    void operatorKeyed(bool down) override;

    /// @brief How the synthesizer's own PulseAudio stream has fared; all zero through any
    /// other driver.
    struct QueueReport {
        int queuedMs = 0;       ///< what it keeps queued now (it grows after stalls)
        int underruns = 0;      ///< since the output opened
        int nearMisses = 0;     ///< stalls since then that nearly emptied the queue
        int lowestAheadMs = -1; ///< the least the server was ahead in this run; -1: unknown
        int rests = 0;          ///< times the stream rested in silence
    };
    QueueReport queueReport() const;

    /// @brief The audio driver in use ("pulseaudio", "alsa", ...); empty when none is.
    std::string audioDriver() const;
    /// @brief The soundfont file in use; empty when none is loaded.
    std::string soundfont() const;
    /// @brief The rate the synthesizer renders at (an audio server may impose its own).
    double sampleRate() const;
    /// @brief Renders the next left.size() frames into @p left and @p right (same size).
    /// Only for an output opened without audio; false otherwise.
    bool render(std::span<float> left, std::span<float> right);

    /// @brief send() results other than 0.
    static constexpr std::uint32_t kNotOpen = 1;
    static constexpr std::uint32_t kUnsupportedMessage = 2;
    static constexpr std::uint32_t kSynthRefused = 3;
    /// @brief The sound server went away; the output starts again once one answers.
    static constexpr std::uint32_t kServerGone = 4;

private:
    struct Engine;

    bool startAudio(Engine& engine);
    fluid_audio_driver_t* startDriver(Engine& engine);
    bool startPulseStream(Engine& engine);
    std::uint32_t postToAudioThread(std::uint32_t packedMessage, std::int64_t sentNs,
                                    bool immediate = false);
    std::uint32_t refusal(std::uint32_t packedMessage);
    void wakeStream();
    bool serverGone();
    bool reconnect();
    static void raiseClientThreads(Engine& engine);
    bool fail(OutputFailure failure);
    void applyLevel();
    void installSoundEngine();
    void applyOwnSound();
    bool commandEngine(band::Command::Kind kind, double value);
    double toneAmplitude() const;

    SynthSettings settings_;
    double levelDb_ = 0.0;
    SoundSettings ownSound_;
    SoundSettings engineSound_; ///< what the sound engine was last told
    double engineLevelDb_ = 0.0;
    bool interactive_ = false;
    std::unique_ptr<Engine> engine_;
    std::string error_;
    OutputFailure failure_;
    std::int64_t nextReconnectNs_ = 0; ///< a new stream is tried no sooner after a failed one
};

} // namespace tonewick::playback

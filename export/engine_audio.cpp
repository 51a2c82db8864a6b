#include "export/engine_audio.h"

#include "band/sound_engine.h"
#include "export/audio_file.h"
#include "export/temp_output.h"
#include "playback/fluid_log.h"
#include "playback/midi_apply.h"
#include "playback/script_timeline.h"
#include "playback/synth_voice.h"

#include <fluidsynth.h>
#include <sndfile.h>

#include <QFile>

#include <chrono>
#include <memory>
#include <vector>

namespace tonewick::exporter {
namespace {

constexpr std::int64_t kProgressTicks = 256;
constexpr int kChannels = 2;

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

int fileFormat(ExportFormat format) {
    switch (format) {
    case ExportFormat::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case ExportFormat::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    default:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool isNoteMessage(std::uint32_t message) {
    const std::uint32_t kind = message & 0xF0U;
    return kind == 0x90U || kind == 0x80U;
}

bool isNoteOn(std::uint32_t message) {
    return (message & 0xF0U) == 0x90U && ((message >> 16U) & 0x7FU) != 0U;
}

band::EngineSetup engineSetup(const ExportSettings& settings) {
    band::EngineSetup setup;
    setup.sampleRate = kExportSampleRate;
    setup.clickFreeTone = settings.sound.clickFreeTone;
    setup.tone = settings.sound.tone;
    setup.band = settings.sound.band;
    if (setup.clickFreeTone) {
        setup.toneAmplitude = band::toneAmplitudeFor(settings.sound.velocity);
    }
    setup.seed = settings.seed.value_or(clockSeed());
    return setup;
}

class EngineRender {
public:
    EngineRender(const QString& target, const QString& path, ExportFormat format,
                 const ExportSettings& settings)
        : target_(target), clickFree_(settings.sound.clickFreeTone), engine_(engineSetup(settings)),
          latency_(engine_.toneLatencyFrames()), skip_(latency_),
          frames_(framesPerTick(settings.tickMs)), left_(static_cast<std::size_t>(frames_)),
          right_(left_.size()), interleaved_(left_.size() * kChannels) {
        startSynth(settings);
        SF_INFO info{};
        info.samplerate = kExportSampleRate;
        info.channels = kChannels;
        info.format = fileFormat(format);
        file_.reset(sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info));
        if (!file_) {
            throw ExportError(
                cannotWriteText(target, QString::fromLocal8Bit(sf_strerror(nullptr))));
        }
        sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        engine_.setRunActive(true);
    }

    // The click-free tone's edge begins on its key change and is half way a fixed time
    // later: that many samples are dropped from the start (and rendered at the end), so
    // the edge is centred on the tick's sample.
    int latency() const { return latency_; }

    void apply(const playback::TickMessages& sent) {
        for (std::size_t i = 0; i < sent.count; ++i) {
            const std::uint32_t message = sent.messages[i];
            if (clickFree_ && isNoteMessage(message)) {
                isNoteOn(message) ? engine_.keyDown() : engine_.keyUp();
            } else if (synth_) {
                (void)playback::applyMidiMessage(synth_.get(), message);
            }
        }
    }

    void render(int frames) {
        std::fill(left_.begin(), left_.end(), 0.0F);
        std::fill(right_.begin(), right_.end(), 0.0F);
        if (synth_) {
            fluid_synth_write_float(synth_.get(), frames, left_.data(), 0, 1, right_.data(), 0, 1);
        }
        engine_.process(left_.data(), right_.data(), frames);
        const int dropped = std::min(skip_, frames);
        skip_ -= dropped;
        std::size_t out = 0;
        for (int i = dropped; i < frames; ++i) {
            interleaved_[out++] = left_[static_cast<std::size_t>(i)];
            interleaved_[out++] = right_[static_cast<std::size_t>(i)];
        }
        const auto written = static_cast<sf_count_t>(out / kChannels);
        if (sf_writef_float(file_.get(), interleaved_.data(), written) != written) {
            throw ExportError(cannotWriteText(target_, QStringLiteral("writing failed")));
        }
    }

    int tickFrames() const { return frames_; }

    void close() {
        if (sf_close(file_.release()) != 0) {
            throw ExportError(cannotWriteText(target_, QStringLiteral("writing failed")));
        }
    }

private:
    // The click-free tone needs no soundfont; the synthesizer's tone is the export's voice.
    void startSynth(const ExportSettings& settings) {
        if (clickFree_) {
            return;
        }
        fluid_.reset(new_fluid_settings());
        if (fluid_) {
            fluid_settings_setnum(fluid_.get(), "synth.sample-rate", kExportSampleRate);
            playback::applyVoiceSettings(fluid_.get());
            fluid_settings_setint(fluid_.get(), "synth.dynamic-sample-loading", 1);
            synth_.reset(new_fluid_synth(fluid_.get()));
        }
        if (!synth_) {
            throw ExportError(QStringLiteral("The synthesizer could not be started"));
        }
        loadSoundfont(synth_.get(), fluid_.get(), settings, capture_);
        playback::shortenRelease(synth_.get());
        for (const std::uint32_t message : playback::instrumentMessages(settings.sound)) {
            (void)playback::applyMidiMessage(synth_.get(), message);
        }
    }

    const QString& target_;
    bool clickFree_;
    playback::FluidErrorCapture capture_;
    std::unique_ptr<fluid_settings_t, SettingsDeleter> fluid_;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
    band::SoundEngine engine_;
    int latency_;
    int skip_;
    int frames_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> interleaved_;
    std::unique_ptr<SNDFILE, FileCloser> file_;
};

} // namespace

bool renderEngineAudio(const QString& target, ExportFormat format, std::string_view script,
                       const ExportSettings& settings, const ExportProgress& progress) {
    TempOutput output(target);
    EngineRender render(target, output.path(), format, settings);
    const std::int64_t frames = audioFrameCount(script, settings.tickMs);
    const std::int64_t ticks = frames / render.tickFrames();
    playback::ScriptStepper stepper(script, settings.sound);
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        if (tick > 0) {
            render.apply(stepper.step());
        }
        render.render(render.tickFrames());
        if (tick % kProgressTicks == 0 && !progress(double(tick) / double(ticks))) {
            return false;
        }
    }
    // What the start left out, so the file is as long as any export of the script.
    for (int left = render.latency(); left > 0; left -= render.tickFrames()) {
        render.render(std::min(left, render.tickFrames()));
    }
    render.close();
    checkAudioWritten(output.path(), target, frames);
    output.commit();
    return true;
}

} // namespace tonewick::exporter

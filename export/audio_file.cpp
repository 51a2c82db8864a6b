#include "export/audio_file.h"

#include "export/engine_audio.h"
#include "export/temp_output.h"
#include "playback/fluid_log.h"
#include "playback/midi_apply.h"
#include "playback/script_timeline.h"
#include "playback/synth_environment.h"
#include "playback/synth_voice.h"

#include <fluidsynth.h>
#include <sndfile.h>

#include <QFile>

#include <memory>

namespace tonewick::exporter {
namespace {

constexpr std::int64_t kProgressTicks = 256;

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct RendererDeleter {
    void operator()(fluid_file_renderer_t* renderer) const { delete_fluid_file_renderer(renderer); }
};

std::int64_t tailTicks(int tickMs) {
    return (kAudioTailMs + tickMs - 1) / tickMs;
}

const char* fileType(ExportFormat format) {
    switch (format) {
    case ExportFormat::Flac:
        return "flac";
    case ExportFormat::Ogg:
        return "oga";
    default:
        return "wav";
    }
}

QString withDetail(QString text, const std::string& detail) {
    if (!detail.empty()) {
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(detail));
    }
    return text;
}

// The renderer writes a whole tick per block, and opens its file when it is made.
std::unique_ptr<fluid_settings_t, SettingsDeleter>
rendererSettings(const QString& path, ExportFormat format, int tickMs) {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> fluid(new_fluid_settings());
    if (!fluid) {
        throw ExportError(QStringLiteral("The synthesizer could not be started"));
    }
    fluid_settings_setnum(fluid.get(), "synth.sample-rate", kExportSampleRate);
    playback::applyVoiceSettings(fluid.get());
    fluid_settings_setint(fluid.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(fluid.get(), "audio.period-size", framesPerTick(tickMs));
    fluid_settings_setstr(fluid.get(), "audio.file.name", QFile::encodeName(path).constData());
    fluid_settings_setstr(fluid.get(), "audio.file.type", fileType(format));
    fluid_settings_setstr(fluid.get(), "audio.file.format", "s16");
    return fluid;
}

} // namespace

void loadSoundfont(fluid_synth_t* synth, fluid_settings_t* fluid, const ExportSettings& settings,
                   const playback::FluidErrorCapture& capture) {
    const std::vector<std::string> candidates =
        settings.soundfonts.empty() ? playback::soundfontCandidates(fluid) : settings.soundfonts;
    const std::string path = playback::firstExistingFile(candidates);
    if (path.empty()) {
        throw ExportError(
            QStringLiteral("No General MIDI soundfont was found to render the "
                           "audio with; the package fluid-soundfont-gm provides one"));
    }
    if (fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
        throw ExportError(withDetail(QStringLiteral("The soundfont %1 could not be loaded")
                                         .arg(QString::fromStdString(path)),
                                     capture.text()));
    }
}

namespace {

void applyMessage(fluid_synth_t* synth, std::uint32_t message) {
    // The player's messages are all ones the synthesizer takes; a refusal (a preset the
    // soundfont lacks) leaves the tone as the synthesizer has it, as it would live.
    (void)playback::applyMidiMessage(synth, message);
}

class AudioRender {
public:
    AudioRender(const QString& target, const QString& path, ExportFormat format,
                const ExportSettings& settings)
        : target_(target), fluid_(rendererSettings(path, format, settings.tickMs)) {
        synth_.reset(new_fluid_synth(fluid_.get()));
        if (!synth_) {
            throw ExportError(withDetail(QStringLiteral("The synthesizer could not be started"),
                                         capture_.text()));
        }
        loadSoundfont(synth_.get(), fluid_.get(), settings, capture_);
        playback::shortenRelease(synth_.get());
        for (const std::uint32_t message : playback::instrumentMessages(settings.sound)) {
            applyMessage(synth_.get(), message);
        }
        renderer_.reset(new_fluid_file_renderer(synth_.get()));
        if (!renderer_) {
            throw ExportError(withDetail(cannotWriteText(target, QStringLiteral("the file could "
                                                                                "not be opened")),
                                         capture_.text()));
        }
    }

    void apply(const playback::TickMessages& sent) {
        for (std::size_t i = 0; i < sent.count; ++i) {
            applyMessage(synth_.get(), sent.messages[i]);
        }
    }

    void renderTick() {
        if (fluid_file_renderer_process_block(renderer_.get()) != FLUID_OK) {
            throw ExportError(withDetail(cannotWriteText(target_, QStringLiteral("writing failed")),
                                         capture_.text()));
        }
    }

    void close() { renderer_.reset(); }

private:
    const QString& target_;
    playback::FluidErrorCapture capture_;
    std::unique_ptr<fluid_settings_t, SettingsDeleter> fluid_;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
    std::unique_ptr<fluid_file_renderer_t, RendererDeleter> renderer_;
};

} // namespace

int framesPerTick(int tickMs) {
    return kExportSampleRate / 1000 * tickMs;
}

// What is on disk is read back to see that it is whole.
void checkAudioWritten(const QString& path, const QString& target, std::int64_t frames) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    const bool whole = file != nullptr && info.frames == frames;
    if (file != nullptr) {
        sf_close(file);
    }
    if (!whole) {
        throw ExportError(cannotWriteText(target, QStringLiteral("the file is incomplete")));
    }
}

std::int64_t audioFrameCount(std::string_view script, int tickMs) {
    return (playback::scriptTickCount(script) + tailTicks(tickMs)) * framesPerTick(tickMs);
}

bool renderAudioFile(const QString& target, ExportFormat format, std::string_view script,
                     const ExportSettings& settings, const ExportProgress& progress) {
    // The renderer's blocks, one tick each, take 64 to 8192 frames.
    if (framesPerTick(settings.tickMs) < 64 || framesPerTick(settings.tickMs) > 8192) {
        throw ExportError(
            QStringLiteral("A tick of %1 ms cannot be rendered to audio").arg(settings.tickMs));
    }
    if (settings.sound.clickFreeTone || settings.sound.band.any()) {
        return renderEngineAudio(target, format, script, settings, progress);
    }
    TempOutput output(target);
    AudioRender render(target, output.path(), format, settings);
    const std::int64_t ticks = playback::scriptTickCount(script) + tailTicks(settings.tickMs);
    playback::ScriptStepper stepper(script, settings.sound);
    // Block t holds the samples of the interval that ends with tick t + 1.
    for (std::int64_t tick = 0; tick < ticks; ++tick) {
        if (tick > 0) {
            render.apply(stepper.step());
        }
        render.renderTick();
        if (tick % kProgressTicks == 0 && !progress(double(tick) / double(ticks))) {
            return false;
        }
    }
    render.close();
    checkAudioWritten(output.path(), target, audioFrameCount(script, settings.tickMs));
    output.commit();
    return true;
}

} // namespace tonewick::exporter

#include "export/spoken_set_job.h"

#include "course/koch_course.h"
#include "course/seeded_draw.h"
#include "export/export_format.h"
#include "l10n/error_words.h"
#include "speech/resample.h"
#include "speech/speech_preferences.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tonewick::exporter {
namespace {

// The share of the progress bar that speaking the items takes: espeak-ng speaks some
// thousand times faster than real time, the file takes the rest.
constexpr double kSpeakingShare = 0.1;

QString translate(const char* text) {
    return QCoreApplication::translate("SpokenSet", text);
}

QString fileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

QString wpm(double value) {
    return QString::number(value, 'g', 3);
}

QString sourceText(const speech::SetRequest& items) {
    switch (items.source) {
    case speech::SetSource::TextFile:
        return translate("the words of %1").arg(fileName(items.path));
    case speech::SetSource::Lesson:
        return translate("the characters of lesson %1").arg(items.lesson);
    case speech::SetSource::Words:
        return translate("common words of lesson %1").arg(items.lesson);
    case speech::SetSource::Calls:
        return items.path.empty() ? translate("%1 generated callsigns").arg(items.count)
                                  : translate("the callsigns of %1").arg(fileName(items.path));
    case speech::SetSource::Abbreviations:
        return translate("the abbreviations and Q codes");
    }
    return {};
}

QString speedText(const SpokenSetShape& shape) {
    if (shape.effectiveWpm > 0.0 && shape.effectiveWpm < shape.wpm) {
        //: %1 is the characters' speed, %2 the effective speed, both in WPM ("25/10 WPM")
        return translate("%1/%2 WPM").arg(wpm(shape.wpm), wpm(shape.effectiveWpm));
    }
    return translate("%1 WPM").arg(wpm(shape.wpm));
}

QString setProblemText(const speech::SetItems& set, const speech::SetRequest& request) {
    const QString detail =
        set.error ? l10n::errorText(set.error) : QString::fromStdString(set.detail);
    switch (set.problem) {
    case speech::SetProblem::FileUnreadable:
        return translate("Cannot read %1: %2").arg(QString::fromStdString(request.path), detail);
    case speech::SetProblem::NothingToSend:
        return request.source == speech::SetSource::TextFile
                   ? translate("%1 holds no word that can be sent in Morse").arg(detail)
                   : detail;
    case speech::SetProblem::NoSuchLesson:
        return translate("There is no lesson %1: the lessons go from 1 to %2")
            .arg(detail)
            .arg(course::kLessonCount);
    case speech::SetProblem::DataMissing:
        return detail;
    case speech::SetProblem::None:
        break;
    }
    return translate("The set has no items");
}

std::shared_ptr<const std::vector<float>> spoken(const speech::SetItem& item,
                                                 const speech::SpeechSettings& voice) {
    const speech::SpeechResult said = speech::SpeechSynth::speak(item.said, voice);
    if (!said.ok()) {
        throw ExportError(speech::speechProblemText(said, item.said));
    }
    std::string problem;
    speech::Clip atRate = speech::resampled(said.clip, kExportSampleRate, &problem);
    if (atRate.samples.empty()) {
        throw ExportError(translate("The voice could not be brought to %1 Hz: %2")
                              .arg(kExportSampleRate)
                              .arg(QString::fromStdString(problem)));
    }
    return std::make_shared<const std::vector<float>>(std::move(atRate.samples));
}

} // namespace

void checkSpokenSetTarget(const QString& target) {
    if (exportFormatOf(target) == ExportFormat::Midi) {
        throw ExportError(translate("A spoken set holds a voice, which a MIDI file cannot: "
                                    "export it as .wav, .flac, .ogg, .mp3 or .opus"));
    }
}

ExportTags spokenSetTags(const SpokenSetRequest& request) {
    ExportTags tags;
    const QString source = sourceText(request.items);
    tags.title = translate("Spoken set: %1").arg(source);
    tags.artist = QStringLiteral("Tonewick");
    tags.album = translate("Tonewick spoken sets");
    //: the speed, then the lesson (when the set has one), then where its items come from
    QString comment = speedText(request.shape);
    if (request.items.source == speech::SetSource::Lesson ||
        request.items.source == speech::SetSource::Words) {
        comment += translate(", lesson %1").arg(request.items.lesson);
    }
    tags.comment = comment + translate(", %1").arg(source);
    return tags;
}

QString spokenSetDescription(const SpokenSetRequest& request) {
    return translate("the spoken set of %1").arg(sourceText(request.items));
}

std::optional<SpokenSetLayout> prepareSpokenSet(const SpokenSetRequest& request,
                                                const ExportProgress& progress) {
    const speech::SetItems set = speech::setItems(request.items);
    if (set.problem != speech::SetProblem::None || set.items.empty()) {
        throw ExportError(setProblemText(set, request.items));
    }
    std::vector<SpokenItem> items;
    for (const speech::SetItem& item : set.items) {
        if (progress && !progress(double(items.size()) / double(set.items.size()))) {
            return std::nullopt;
        }
        items.push_back({item.morse, spoken(item, request.voice)});
    }
    return spokenSetLayout(items, request.shape);
}

// The Morse fades as the band's setting asks, each item on its own; the band's noise, static
// and other stations sound around the set's pitch.
SpokenSetExport spokenSetExport(SpokenSetRequest request, ExportSettings base) {
    const std::uint64_t seed = base.seed.value_or(course::freshSeed());
    request.shape.seed = seed;
    request.items.seed = seed;
    request.shape.fading = base.sound.band.qsb;
    base.seed = seed;
    base.sound.clickFreeTone = false;
    base.sound.band.qsb = band::Fading::Off;
    base.sound.tone.pitchHz =
        request.shape.pitchHz.value_or(settings::limits::spokenRandomPitchHz.initial);
    base.sound.tone.riseMs = request.shape.riseMs;

    SpokenSetExport made;
    made.job.description = spokenSetDescription(request);
    made.job.tags = spokenSetTags(request);
    made.job.prepareTimeline = [request](const ExportProgress& progress) {
        std::optional<SpokenSetLayout> layout = prepareSpokenSet(request, progress);
        return layout ? std::optional<ExportTimeline>(std::move(layout->timeline)) : std::nullopt;
    };
    made.job.preparedShare = kSpeakingShare;
    made.settings = std::move(base);
    return made;
}

} // namespace tonewick::exporter

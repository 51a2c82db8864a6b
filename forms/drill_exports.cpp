#include "forms/drill_exports.h"

#include "course/koch_course.h"
#include "export/script_sequence.h"
#include "morse/morse_encoder.h"
#include "morse/spacing.h"

#include <QCoreApplication>
#include <QStringList>

namespace tonewick::forms {
namespace {

constexpr int kGroupsPerLine = 5;
constexpr int kCharactersPerLine = 10;

class Words {
    Q_DECLARE_TR_FUNCTIONS(DrillExports)
};

QString wpm(double value) {
    return QString::number(value, 'f', 1);
}

QString lessonName(const course::LessonRun& run) {
    return course::isLesson(run.lesson()) ? Words::tr("lesson %1").arg(run.lesson())
                                          : Words::tr("your own characters");
}

QString linesOf(const QStringList& words, int perLine) {
    QString text;
    for (int i = 0; i < words.size(); ++i) {
        text += words[i] + ((i + 1) % perLine == 0 || i + 1 == words.size() ? "\n" : " ");
    }
    return text;
}

// The key's first line names the set; the tags say the same.
exporter::ExportJob withKey(QString description, const QString& heading, const QString& body) {
    exporter::ExportJob job;
    job.answerKey = heading + QStringLiteral("\n\n") + body;
    job.tags.title = description.left(1).toUpper() + description.mid(1);
    job.tags.comment = heading;
    job.tags.artist = QStringLiteral("Tonewick");
    job.description = std::move(description);
    return job;
}

} // namespace

exporter::ExportJob lessonRunExport(const course::LessonRun& run) {
    QStringList groups;
    for (const std::string& group : run.groups()) {
        groups << QString::fromLatin1(group.data(), static_cast<qsizetype>(group.size()));
    }
    //: %1 is "lesson 5" or "your own characters"
    QString heading =
        Words::tr("Last groups of %1, %2 WPM").arg(lessonName(run), wpm(run.characterWpm()));
    if (run.effectiveWpm() < run.characterWpm() - 0.05) {
        heading += Words::tr(" (%1 WPM effective)").arg(wpm(run.effectiveWpm()));
    }
    exporter::ExportJob job = withKey(Words::tr("the last groups of %1").arg(lessonName(run)),
                                      heading, linesOf(groups, kGroupsPerLine));
    job.timeline = exporter::scriptTimeline(
        std::make_shared<const std::string>(morse::encodeTextToScript(run.text(), run.spacing())),
        run.tickMs());
    return job;
}

exporter::ExportJob sprintExport(const std::vector<course::SprintItem>& items,
                                 const QString& kind) {
    exporter::ExportJob job =
        withKey(Words::tr("the last sprint's items"),
                Words::tr("Last sprint: %1 items (%2)").arg(items.size()).arg(kind), {});
    exporter::ScriptSequence sequence(kItemPauseMs);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Sent at the speed each item had, as the window plays it.
        sequence.add(morse::encodeTextToScript(items[i].sent), morse::tickForWpm(items[i].wpm));
        job.answerKey += QStringLiteral("%1. %2 (%3 WPM)\n")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(items[i].sent.data()), wpm(items[i].wpm));
    }
    job.timeline = sequence.timeline();
    return job;
}

exporter::ExportJob recognitionExport(const std::vector<course::RecognitionAnswer>& answers,
                                      int tickMs) {
    QStringList characters;
    exporter::ScriptSequence sequence(kItemPauseMs);
    for (const course::RecognitionAnswer& answer : answers) {
        characters << QString(QChar::fromLatin1(answer.character));
        sequence.add(morse::encodeTextToScript(std::string(1, answer.character)), tickMs);
    }
    exporter::ExportJob job = withKey(Words::tr("the last recognition run's characters"),
                                      Words::tr("Last recognition run: %1 characters, %2 WPM")
                                          .arg(answers.size())
                                          .arg(wpm(morse::characterWpm(tickMs))),
                                      linesOf(characters, kCharactersPerLine));
    job.timeline = sequence.timeline();
    return job;
}

} // namespace tonewick::forms

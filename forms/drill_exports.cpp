#include "forms/drill_exports.h"

#include "course/koch_course.h"
#include "export/script_sequence.h"
#include "l10n/text_locale.h"
#include "morse/morse_encoder.h"
#include "morse/spacing.h"

#include <QCoreApplication>
#include <QStringList>

namespace tonewick::forms {

namespace {

constexpr int kGroupsPerLine = 5;
constexpr int kCharactersPerLine = 10;

QString wpm(double value) {
    return l10n::number(value, 'f', 1);
}

QString lessonName(const course::LessonRun& run) {
    return course::isLesson(run.lesson())
               ? QCoreApplication::translate("DrillExports", "lesson %1").arg(run.lesson())
               : QCoreApplication::translate("DrillExports", "your own characters");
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
    //: %1 is "lesson 5" or "your own characters", %2 the characters' speed
    QString heading = QCoreApplication::translate("DrillExports", "Last groups of %1, %2 WPM")
                          .arg(lessonName(run), wpm(run.characterWpm()));
    if (run.effectiveWpm() < run.characterWpm() - 0.05) {
        //: as above, and %3 the effective speed of the longer gaps
        heading = QCoreApplication::translate("DrillExports",
                                              "Last groups of %1, %2 WPM (%3 WPM effective)")
                      .arg(lessonName(run), wpm(run.characterWpm()), wpm(run.effectiveWpm()));
    }
    exporter::ExportJob job = withKey(
        QCoreApplication::translate("DrillExports", "the last groups of %1").arg(lessonName(run)),
        heading, linesOf(groups, kGroupsPerLine));
    job.timeline = exporter::scriptTimeline(
        std::make_shared<const std::string>(morse::encodeTextToScript(run.text(), run.spacing())),
        run.tickMs());
    return job;
}

exporter::ExportJob sprintExport(const std::vector<course::SprintItem>& items,
                                 const QString& kind) {
    // A count of its own: lupdate reads no cast among translate()'s arguments.
    const int count = static_cast<int>(items.size());
    exporter::ExportJob job = withKey(
        QCoreApplication::translate("DrillExports", "the last sprint's items"),
        //: %1 is what was sent ("Generated callsigns")
        QCoreApplication::translate("DrillExports", "Last sprint: %n items (%1)", nullptr, count)
            .arg(kind),
        {});
    exporter::ScriptSequence sequence(kItemPauseMs);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Sent at the speed each item had, as the window plays it.
        sequence.add(morse::encodeTextToScript(items[i].sent), morse::tickForWpm(items[i].wpm));
        //: a line of the answer key: the item's number, what was sent, its speed
        job.answerKey += QCoreApplication::translate("DrillExports", "%1. %2 (%3 WPM)")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(items[i].sent.data()), wpm(items[i].wpm)) +
                         QLatin1Char('\n');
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
    const int count = static_cast<int>(answers.size());
    exporter::ExportJob job = withKey(
        QCoreApplication::translate("DrillExports", "the last recognition run's characters"),
        QCoreApplication::translate("DrillExports", "Last recognition run: %n characters, %1 WPM",
                                    nullptr, count)
            .arg(wpm(morse::characterWpm(tickMs))),
        linesOf(characters, kCharactersPerLine));
    job.timeline = sequence.timeline();
    return job;
}

} // namespace tonewick::forms

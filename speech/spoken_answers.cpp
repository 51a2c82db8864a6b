#include "speech/spoken_answers.h"

#include "course/abbreviations.h"
#include "loading/text_decoding.h"
#include "session/playback_session.h"
#include "speech/speech_preferences.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace tonewick::speech {
namespace {

// Runs on a worker: the meanings read, the item put in words and said by espeak-ng.
SpeechResult render(const std::string& item, const settings::SpeechPreferences& preferences,
                    const std::vector<std::string>& dataFolders) {
    const course::AbbreviationMeanings meanings =
        preferences.sayMeanings ? course::loadAbbreviationMeanings(dataFolders)
                                : course::AbbreviationMeanings{};
    const std::string said =
        spokenText(loading::utf8OfWindows1252(item), spokenStyleOf(preferences), meanings.meanings);
    SpeechResult result = SpeechSynth::speak(said, speechSettingsOf(preferences));
    if (!result.ok()) {
        result.detail = speechProblemText(result, said).toStdString();
    }
    return result;
}

} // namespace

SpokenAnswers::SpokenAnswers(session::PlaybackSession& session, Preferences preferences,
                             std::vector<std::string> dataFolders,
                             std::unique_ptr<SpeechOutput> output, QObject* parent)
    : QObject(parent), preferences_(std::move(preferences)), dataFolders_(std::move(dataFolders)),
      output_(std::move(output)) {
    connect(&rendering_, &QFutureWatcher<SpeechResult>::finished, this,
            [this] { spoken(rendered_); });
    // No Morse over the voice: a script that starts while it speaks ends it.
    connect(&session, &session::PlaybackSession::runStarted, this, [this] { stop(current_); });
}

// The output goes first, so that nothing it reports can arrive afterwards.
SpokenAnswers::~SpokenAnswers() {
    output_.reset();
}

bool SpokenAnswers::wants(bool missed) const {
    switch (preferences_().drills) {
    case settings::DrillSpeech::Always:
        return true;
    case settings::DrillSpeech::AfterMiss:
        return missed;
    case settings::DrillSpeech::Never:
        break;
    }
    return false;
}

SpeechId SpokenAnswers::sayAfter(std::string_view item, bool missed) {
    if (!wants(missed) || item.find_first_not_of(' ') == std::string_view::npos) {
        return 0;
    }
    stop(current_);
    current_ = ++next_;
    rendered_ = current_;
    rendering_.setFuture(
        QtConcurrent::run(render, std::string(item), preferences_(), dataFolders_));
    return current_;
}

void SpokenAnswers::stop(SpeechId id) {
    if (id == 0 || id != current_) {
        return;
    }
    if (output_) {
        output_->stop();
    }
    finish(id, false);
}

// Speech that cannot be made is said in words once, and the drill goes on without it.
void SpokenAnswers::spoken(SpeechId id) {
    if (id != current_ || rendering_.future().resultCount() == 0) {
        return;
    }
    SpeechResult result = rendering_.result();
    if (!result.ok()) {
        emit problem(QString::fromStdString(result.detail));
        finish(id, true);
        return;
    }
    // The output's thread reports; the report is handed to this thread, and dropped when this
    // object is gone by then.
    output().play(std::move(result.clip), [self = QPointer<SpokenAnswers>(this),
                                           id](PlayOutcome outcome, const std::string& problem) {
        QMetaObject::invokeMethod(
            self,
            [self, id, outcome, text = QString::fromStdString(problem)] {
                if (self) {
                    self->played(id, outcome, text);
                }
            },
            Qt::QueuedConnection);
    });
}

void SpokenAnswers::played(SpeechId id, PlayOutcome outcome, const QString& problem) {
    if (id != current_) {
        return;
    }
    if (outcome == PlayOutcome::Failed) {
        emit this->problem(tr("The answer cannot be heard: %1").arg(problem));
    }
    finish(id, outcome != PlayOutcome::Stopped);
}

void SpokenAnswers::finish(SpeechId id, bool finished) {
    current_ = 0;
    emit ended(id, finished);
}

SpeechOutput& SpokenAnswers::output() {
    if (!output_) {
        output_ = makeSpeechPlayer();
    }
    return *output_;
}

} // namespace tonewick::speech

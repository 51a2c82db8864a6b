#include "forms/spoken_groups.h"

namespace tonewick::forms {

SpokenGroups::SpokenGroups(session::PlaybackSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    connect(&session_, &session::PlaybackSession::runEnded, this, &SpokenGroups::runEnded);
}

void SpokenGroups::setAnswers(speech::SpokenAnswers* answers) {
    answers_ = answers;
    connect(answers_, &speech::SpokenAnswers::ended, this, &SpokenGroups::voiceEnded);
}

void SpokenGroups::start(std::vector<std::string> groups, bool missed) {
    groups_ = std::move(groups);
    missed_ = missed;
    next_ = 0;
    active_ = true;
    playNext();
}

void SpokenGroups::stop() {
    if (!active_) {
        return;
    }
    active_ = false;
    if (answers_ != nullptr) {
        answers_->stop(std::exchange(speaking_, 0));
    }
    emit finished(false);
}

void SpokenGroups::playNext() {
    if (next_ == groups_.size()) {
        end(true);
        return;
    }
    run_ = session_.playText(groups_[next_++]);
}

void SpokenGroups::runEnded(session::RunId run, bool finished) {
    if (!active_ || run != run_) {
        return;
    }
    run_ = 0;
    if (!finished) {
        end(false);
        return;
    }
    speaking_ = answers_ != nullptr ? answers_->sayAfter(groups_[next_ - 1], missed_) : 0;
    if (speaking_ == 0) {
        playNext();
    }
}

void SpokenGroups::voiceEnded(speech::SpeechId id, bool finished) {
    if (!active_ || id != speaking_) {
        return;
    }
    speaking_ = 0;
    finished ? playNext() : end(false);
}

void SpokenGroups::end(bool complete) {
    active_ = false;
    emit finished(complete);
}

} // namespace tonewick::forms

#include "forms/drill_voice.h"

namespace tonewick::forms {

void DrillVoice::setAnswers(speech::SpokenAnswers* answers) {
    answers_ = answers;
    connect(answers_, &speech::SpokenAnswers::ended, this, &DrillVoice::ended);
    connect(answers_, &speech::SpokenAnswers::problem, this, &DrillVoice::problem);
}

bool DrillVoice::afterAnswer(const std::string& said, bool missed, std::function<void()> then) {
    if (speaking_ == 0 && answers_ != nullptr && !said.empty()) {
        speaking_ = answers_->sayAfter(said, missed);
    }
    if (speaking_ == 0) {
        then();
        return false;
    }
    then_ = std::move(then);
    return true;
}

void DrillVoice::stop() {
    then_ = {};
    if (answers_ != nullptr) {
        answers_->stop(std::exchange(speaking_, 0));
    }
}

void DrillVoice::ended(speech::SpeechId id, bool finished) {
    if (id == 0 || id != speaking_) {
        return;
    }
    speaking_ = 0;
    if (!finished) {
        then_ = {};
        emit interrupted();
        return;
    }
    if (auto then = std::exchange(then_, {})) {
        then();
    }
}

} // namespace tonewick::forms

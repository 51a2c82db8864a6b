// The Lessons window's answers said aloud: each group after it during a run, or the groups
// missed after a check, as the settings ask.
#include "forms/lessons_window.h"

#include "forms/spoken_groups.h"

void LessonsWindow::setSpokenAnswers(tonewick::speech::SpokenAnswers* answers) {
    answers_ = answers;
    spokenGroups_->setAnswers(answers);
    connect(answers_, &tonewick::speech::SpokenAnswers::problem, this,
            [this](const QString& message) {
                if (playing_ != Playing::Nothing) {
                    ui.resultLabel->setText(message);
                }
            });
}

bool LessonsWindow::speaksEachGroup() const {
    return answers_ != nullptr && answers_->wants(false);
}

// The groups as one run, or one at a time with the voice after each.
void LessonsWindow::playGroups() {
    if (!speaksEachGroup()) {
        play(run_->text(), Playing::Run);
        return;
    }
    playing_ = Playing::Run;
    playingRun_ = 0;
    spokenGroups_->start(run_->groups(), false);
    stabilize();
}

// A run said group by group counts the groups begun, as a run stopped mid-way does.
void LessonsWindow::spokenGroupsEnded(bool complete) {
    if (playing_ == Playing::Run) {
        const std::size_t begun = spokenGroups_->begun();
        if (complete) {
            run_->finish();
        } else {
            run_->stopAfter(
                begun == 0 ? 0.0 : double(run_->tickMs()) * double(run_->startTick(begun - 1) + 1));
        }
    }
    const bool wasRun = playing_ == Playing::Run;
    playing_ = Playing::Nothing;
    stabilize();
    if (wasRun && ui.copyEdit->text().isEmpty()) {
        ui.copyEdit->setFocus();
    }
}

// After a miss only: each group copied wrong sounds again, and is said.
void LessonsWindow::sayMissedGroups(const tonewick::copy::CopyCheck& check,
                                    const std::string& sent) {
    if (answers_ == nullptr || !answers_->wants(true) || answers_->wants(false) ||
        playing_ != Playing::Nothing) {
        return;
    }
    std::vector<std::string> missed;
    const auto groups = tonewick::copy::marksByGroup(check, sent);
    for (std::size_t i = 0; i < groups.size() && i < run_->groups().size(); ++i) {
        const bool wrong = std::any_of(groups[i].begin(), groups[i].end(), [](const auto& mark) {
            return mark.mark != tonewick::copy::Mark::Right;
        });
        if (wrong) {
            missed.push_back(run_->groups()[i]);
        }
    }
    if (!missed.empty()) {
        playing_ = Playing::Replay;
        spokenGroups_->start(std::move(missed), true);
        stabilize();
    }
}

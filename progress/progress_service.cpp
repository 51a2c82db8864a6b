#include "progress/progress_service.h"

#include "progress/progress_record.h"

#include <QMetaObject>

namespace tonewick::progress {

namespace {

std::string charactersOf(const CheckRecord& check) {
    std::string characters;
    for (const copy::MarkedChar& c : check.chars) {
        const char sent = recordedCharacter(c.sent);
        if (sent != 0 && characters.find(sent) == std::string::npos) {
            characters.push_back(sent);
        }
    }
    return characters;
}

} // namespace

ProgressService::ProgressService(QObject* parent)
    : QObject(parent), worker_(new QObject), record_(std::make_shared<ProgressRecord>()),
      cancelExport_(std::make_shared<std::atomic_bool>(false)) {
    thread_.setObjectName(QStringLiteral("progress record"));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

ProgressService::~ProgressService() {
    cancelExport_->store(true);
    // The record finishes a stopped check itself when writes wait for it (checkFinished());
    // the outcome is queued before the record closes.
    cancelCheck_.store(true);
    if (checker_.joinable()) {
        checker_.join();
    }
    // The record closes on its own thread, after whatever was queued before it.
    post([this, record = std::move(record_)]() mutable {
        record.reset();
        thread_.quit();
    });
    thread_.wait();
}

template <typename Work> void ProgressService::post(Work work) {
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void ProgressService::open(const QString& path) {
    const QString file = path.isEmpty() ? ProgressRecord::defaultPath() : path;
    post([this, record = record_, file] {
        const bool ok = record->open(file, DamageCheck::InBackground) == RecordStatus::Open;
        const bool check = record->awaitsCheck();
        const int opening = record->openings();
        const LessonProgress lessons = record->lessonProgress();
        const ErrorRates rates = record->recentErrorRates();
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                reportOpened(ok, record->message(), lessons, rates);
                if (check) {
                    startDamageCheck(file, opening);
                }
            },
            Qt::QueuedConnection);
    });
}

void ProgressService::startDamageCheck(const QString& path, int opening) {
    if (checker_.joinable()) {
        cancelCheck_.store(true); // the check of an earlier opening
        checker_.join();
    }
    cancelCheck_.store(false);
    checker_ = std::thread([this, path, opening] {
        const FileCheck found = checkRecordFile(path, cancelCheck_);
        post([this, record = record_, opening, found] {
            if (record->openings() == opening &&
                record->checkFinished(found) == RecordStatus::Damaged) {
                QMetaObject::invokeMethod(
                    this, [this, message = record->message()] { reportDamage(message); },
                    Qt::QueuedConnection);
            }
        });
    });
}

void ProgressService::reportDamage(const QString& message) {
    available_ = false;
    unavailableMessage_ = message;
    emit unavailable(message);
}

void ProgressService::reportOpened(bool ok, const QString& message, const LessonProgress& lessons,
                                   const ErrorRates& rates) {
    available_ = ok;
    unavailableMessage_ = ok ? QString() : message;
    lessonProgress_ = lessons;
    errorRates_ = rates;
    if (ok) {
        emit opened();
    } else {
        emit unavailable(message);
    }
    emit lessonProgressChanged();
    emit errorRatesChanged();
}

void ProgressService::storeCheck(const CheckRecord& check) {
    post([this, record = record_, check] {
        const bool ok = record->store(check);
        const ErrorRates rates = record->recentErrorRates(charactersOf(check));
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                updateRates(rates);
                emit checkStored(ok);
            },
            Qt::QueuedConnection);
    });
}

void ProgressService::storeSprintAttempt(const SprintAttemptRecord& attempt) {
    post([this, record = record_, attempt] {
        const bool ok = record->storeSprintAttempt(attempt);
        const auto best = record->bestSprints(attempt.kind);
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                emit sprintStored(ok);
                emit bestSprintsLoaded(attempt.kind, best);
            },
            Qt::QueuedConnection);
    });
}

void ProgressService::requestBestSprints(const QString& kind) {
    post([this, record = record_, kind] {
        const auto best = record->bestSprints(kind);
        QMetaObject::invokeMethod(
            this, [=, this] { emit bestSprintsLoaded(kind, best); }, Qt::QueuedConnection);
    });
}

void ProgressService::storeRecognitionAnswer(const RecognitionAnswerRecord& answer,
                                             const CheckRecord& check) {
    post([this, record = record_, answer, check] {
        const bool ok = record->storeRecognitionAnswer(answer, check);
        const ErrorRates rates = record->recentErrorRates(charactersOf(check));
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                updateRates(rates);
                emit recognitionAnswerStored(ok);
                emit checkStored(ok);
            },
            Qt::QueuedConnection);
    });
}

void ProgressService::updateRates(const ErrorRates& rates) {
    for (const auto& [character, rate] : rates) {
        errorRates_[character] = rate;
    }
    if (!rates.empty()) {
        emit errorRatesChanged();
    }
}

void ProgressService::requestFigures(const ProgressQuery& query) {
    post([this, record = record_, query] {
        const ProgressFigures figures = record->figures(query);
        QMetaObject::invokeMethod(
            this, [=, this] { emit figuresLoaded(figures); }, Qt::QueuedConnection);
    });
}

void ProgressService::exportCsv(const ProgressQuery& query, const QString& path) {
    post([this, record = record_, query, path, cancel = cancelExport_] {
        const QString error = record->exportCsv(query, path, *cancel);
        QMetaObject::invokeMethod(
            this, [=, this] { emit exportFinished(error.isEmpty(), error); }, Qt::QueuedConnection);
    });
}

void ProgressService::mergeLessonProgress(const LessonProgress& progress) {
    lessonProgress_ = merged(lessonProgress_, progress);
}

void ProgressService::storeLessonScore(int lesson, double percent, int highestUnlocked) {
    mergeLessonProgress({highestUnlocked, {{lesson, percent}}});
    post([record = record_, lesson, percent, highestUnlocked] {
        record->storeLessonScore(lesson, percent, highestUnlocked);
    });
    emit lessonProgressChanged();
}

void ProgressService::moveLessonProgress(const LessonProgress& fromSettings) {
    post([this, record = record_, fromSettings] {
        record->moveLessonProgress(fromSettings);
        const LessonProgress lessons = record->lessonProgress();
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                // Scores stored since the move was asked for are already in the copy.
                mergeLessonProgress(lessons);
                emit lessonProgressChanged();
                emit lessonProgressMoved();
            },
            Qt::QueuedConnection);
    });
}

CharacterWeights ProgressService::weightsFor(const std::string& characters) const {
    return tonewick::progress::weightsFor(errorRates_, characters);
}

} // namespace tonewick::progress

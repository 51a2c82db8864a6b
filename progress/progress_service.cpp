#include "progress/progress_service.h"

#include "progress/progress_words.h"

#include "progress/progress_record.h"

#include <QDir>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>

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

QString heldText(const QString& path, const QString& reason) {
    //: %1 is the record's file, %2 why the disk takes no more
    return RecordWords::tr("Tonewick cannot store your last check in the progress record %1: %2. "
                           "It is kept in memory, with any that follow, and stored as soon as "
                           "the disk allows; if Tonewick ends before then, they are lost.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString lostText(const QString& path) {
    return RecordWords::tr("Tonewick could not store your last check in the progress record %1; "
                           "it is lost.")
        .arg(QDir::toNativeSeparators(path));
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
    // The record closes on its own thread, after whatever was queued before it. What the
    // disk still refuses then is lost, and said where it can still be seen.
    post([this, record = std::move(record_)]() mutable {
        if (!record->writeUnwritten()) {
            //: said on the terminal as the program ends: %2 is the record's file, %3 why
            const QString lost =
                RecordWords::tr("%n checks could not be stored in %2 (%3) and "
                                "are lost",
                                nullptr, static_cast<int>(record->unwrittenCount()))
                    .arg(record->path(), record->unwrittenReason());
            std::fprintf(stderr, "tonewick: %s\n", lost.toLocal8Bit().constData());
        }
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

// On the record's thread, every write: what became of it goes back to the handle, and writes
// the disk refused are tried again later. Returns whether @p store succeeded.
bool ProgressService::write(const std::shared_ptr<ProgressRecord>& record,
                            const std::function<bool()>& store, const QPointer<QObject>& origin) {
    const int lostBefore = record->lostWrites();
    const bool ok = store();
    const bool lost = (!ok && record->isOpen()) || record->lostWrites() > lostBefore;
    const std::size_t waiting = record->unwrittenCount();
    if (waiting > 0) {
        retryLater(record);
    }
    QMetaObject::invokeMethod(
        this,
        [=, this, reason = record->unwrittenReason(), path = record->path()] {
            takeWriteReport(lost, waiting, reason, path, origin);
        },
        Qt::QueuedConnection);
    return ok;
}

void ProgressService::retryLater(const std::shared_ptr<ProgressRecord>& record) {
    if (retryDue_) {
        return;
    }
    retryDue_ = true;
    // A weak hold: the record must close on its thread when the service goes, not when a
    // timer that never fired is dropped.
    QTimer::singleShot(kRetryMs, worker_, [this, weak = std::weak_ptr(record)] {
        retryDue_ = false;
        if (const auto record = weak.lock()) {
            (void)write(
                record,
                [&record] {
                    record->writeUnwritten();
                    return true;
                },
                nullptr);
        }
    });
}

// Held writes are told once until they are all stored; a lost write every time.
void ProgressService::takeWriteReport(bool lost, std::size_t waiting, const QString& reason,
                                      const QString& path, const QPointer<QObject>& origin) {
    if (lost) {
        emit writeLost(lostText(path), origin);
    }
    if (waiting > 0 && !toldHeld_) {
        toldHeld_ = true;
        emit writesHeld(heldText(path, reason), origin);
    } else if (waiting == 0 && toldHeld_) {
        toldHeld_ = false;
        emit heldWritesStored();
    }
}

void ProgressService::storeCheckFrom(const CheckRecord& check, QObject* origin) {
    post([this, record = record_, check, origin = QPointer<QObject>(origin)] {
        const bool ok = write(
            record, [&] { return record->store(check); }, origin);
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

void ProgressService::storeSprintAttemptFrom(const SprintAttemptRecord& attempt, QObject* origin) {
    post([this, record = record_, attempt, origin = QPointer<QObject>(origin)] {
        const bool ok = write(
            record, [&] { return record->storeSprintAttempt(attempt); }, origin);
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

void ProgressService::storeRecognitionAnswerFrom(const RecognitionAnswerRecord& answer,
                                                 const CheckRecord& check, QObject* origin) {
    post([this, record = record_, answer, check, origin = QPointer<QObject>(origin)] {
        const bool ok = write(
            record, [&] { return record->storeRecognitionAnswer(answer, check); }, origin);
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

void ProgressService::storeQsoFrom(const QsoRecord& qso, QObject* origin) {
    post([this, record = record_, qso, origin = QPointer<QObject>(origin)] {
        const bool ok = write(record, [&] { return record->storeQso(qso); }, origin);
        QMetaObject::invokeMethod(
            this, [=, this] { emit qsoStored(ok); }, Qt::QueuedConnection);
    });
}

void ProgressService::storePileUpRunFrom(const PileUpRunRecord& run,
                                         const std::optional<CheckRecord>& calls, QObject* origin) {
    post([this, record = record_, run, calls, origin = QPointer<QObject>(origin)] {
        const bool ok =
            write(record, [&] { return record->storePileUpRun(run, calls); }, origin);
        const auto best = record->bestPileUps(run.contest);
        const ErrorRates rates =
            calls ? record->recentErrorRates(charactersOf(*calls)) : ErrorRates{};
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                updateRates(rates);
                emit pileUpRunStored(ok);
                if (calls) {
                    emit checkStored(ok);
                }
                emit bestPileUpsLoaded(run.contest, best);
            },
            Qt::QueuedConnection);
    });
}

void ProgressService::requestBestPileUps(const QString& contest) {
    post([this, record = record_, contest] {
        const auto best = record->bestPileUps(contest);
        QMetaObject::invokeMethod(
            this, [=, this] { emit bestPileUpsLoaded(contest, best); }, Qt::QueuedConnection);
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
    post([this, record = record_, lesson, percent, highestUnlocked] {
        (void)write(
            record, [&] { return record->storeLessonScore(lesson, percent, highestUnlocked); },
            nullptr);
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

#include "playback/output_listing.h"

#include <QPromise>

#include <mutex>
#include <thread>

namespace tonewick::playback {

namespace {

std::mutex& listingMutex() {
    static std::mutex mutex;
    return mutex;
}

// The listing under way or the last one finished; its thread holds a share of its own.
QFuture<std::vector<OutputChoice>>& lastListing() {
    static QFuture<std::vector<OutputChoice>> listing;
    return listing;
}

} // namespace

QFuture<std::vector<OutputChoice>> listOutputsInBackground() {
    const std::lock_guard lock(listingMutex());
    QFuture<std::vector<OutputChoice>>& listing = lastListing();
    if (listing.isValid() && !listing.isFinished()) {
        return listing;
    }
    QPromise<std::vector<OutputChoice>> promise;
    listing = promise.future();
    promise.start();
    // Detached: a thread stuck in a JACK call that never returns cannot be joined, and the
    // program must still end. It touches nothing but its own promise.
    std::thread([promise = std::move(promise)]() mutable {
        promise.addResult(listOutputs());
        promise.finish();
    }).detach();
    return listing;
}

} // namespace tonewick::playback

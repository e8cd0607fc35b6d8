/*
 * Runs one picture download at a time through a state object shared with the coroutine. Start and
 * Cancel bump the generation and raise the old request's flag; Run awaits the download and
 * compares generations before it calls back. The state has no lock, so calls belong on the main
 * thread, where Run continues.
 */
#include "engine/platform/PictureRequester.h"

#include "engine/core/Log.h"

#include <atomic>

namespace zv {

// Shared with the request in flight, which may outlive the requester.
struct PictureRequester::State {
    std::uint64_t generation = 0;
    std::shared_ptr<std::atomic<bool>> cancel;  // of the live request; null when none
};

PictureRequester::PictureRequester() : state_(std::make_shared<State>()) {}

PictureRequester::~PictureRequester() {
    Cancel();
}

void PictureRequester::Start(std::string url, Callback onDone, PictureLimits limits) {
    Cancel();
    state_->cancel = std::make_shared<std::atomic<bool>>(false);
    Run(state_, state_->generation, std::move(url), limits, std::move(onDone)).Forget();
}

void PictureRequester::Cancel() {
    // This number also drops a download that had already finished when the flag was raised.
    ++state_->generation;
    if (state_->cancel) state_->cancel->store(true);
    state_->cancel.reset();
}

bool PictureRequester::IsBusy() const {
    return state_->cancel != nullptr;
}

std::uint64_t PictureRequester::Generation() const {
    return state_->generation;
}

Task<> PictureRequester::Run(std::shared_ptr<State> state, std::uint64_t generation, std::string url,
                             PictureLimits limits, Callback onDone) {
    const PictureDownload result = co_await PictureDownloader::DownloadAsync(url, limits, state->cancel);
    if (state->generation != generation) {
        Log::Info("[PictureRequester::Run] {}: the result is dropped, a later request replaced it",
                  PictureDownloader::LoggableUrl(url));
        co_return;
    }
    // Cleared before the callback, which may call Start; clearing afterwards would wipe the new
    // request's flag.
    state->cancel.reset();
    onDone(result);
}

}  // namespace zv

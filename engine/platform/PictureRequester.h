#pragma once

#include "engine/platform/PictureDownloader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zv {

// The downloads of one requester (a picture slot, a preview): at most one is live. Starting
// another supersedes it, and Cancel or destroying the requester drops it; a dropped download is
// aborted and its result never reaches the callback, so a late answer can never land in the
// wrong place. Callbacks run on the main thread, never in the frame the download started.
class PictureRequester {
public:
    using Callback = std::function<void(const PictureDownload&)>;

    PictureRequester();
    PictureRequester(const PictureRequester&) = delete;
    PictureRequester& operator=(const PictureRequester&) = delete;
    ~PictureRequester();

    void Start(std::string url, Callback onDone, PictureLimits limits = {});
    void Cancel();
    bool IsBusy() const;
    // Bumped by every Start and Cancel: the request a result belongs to.
    std::uint64_t Generation() const;

private:
    struct State;
    static Task<> Run(std::shared_ptr<State> state, std::uint64_t generation, std::string url,
                      PictureLimits limits, Callback onDone);

    std::shared_ptr<State> state_;
};

}  // namespace zv

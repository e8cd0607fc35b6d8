/*
 * Fetches a picture over HTTP and turns it into a texture, or into an error code with a detail
 * text. Download does the blocking work: it checks the address, sends the request and passes the
 * body to Decode, which tests format, header and size before it decodes. DownloadAsync runs
 * Download on a worker, makes sure that the result does not arrive in the frame of the call, and
 * logs the outcome with any login in the address masked.
 */
#include "engine/platform/PictureDownloader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ImageCodec.h"

#include <fmt/format.h>

#include <cctype>
#include <span>

namespace zv {
namespace {

// Only the text is lowered, so the prefix has to be given in lower case. The cast is needed
// because tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A status of 0 means that no HTTP status is known, as when the address is refused before anything
// is sent.
PictureDownload Refused(PictureError error, std::string detail, long status = 0) {
    return {nullptr, error, std::move(detail), status};
}

PictureError FromHttp(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::BadRequest:
        case HttpFailure::UnsupportedProtocol:
            return PictureError::UnsupportedAddress;
        case HttpFailure::RedirectRefused:
            return PictureError::RedirectRefused;
        case HttpFailure::TooManyRedirects:
            return PictureError::TooManyRedirects;
        case HttpFailure::Unreachable:
            return PictureError::Unreachable;
        case HttpFailure::TimedOut:
            return PictureError::TimedOut;
        case HttpFailure::Status:
            return PictureError::HttpStatus;
        case HttpFailure::TooLarge:
            return PictureError::TooLarge;
        case HttpFailure::Cancelled:
            return PictureError::Cancelled;
        // None has no failure to translate; it shares the general network error so that the switch
        // names it and the function still returns a value.
        case HttpFailure::None:
        case HttpFailure::Other:
            break;
    }
    return PictureError::NetworkError;
}

PictureDownload Decode(const std::string& body, const PictureLimits& limits, long status) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    // The format is judged by the bytes themselves. An error page sent in place of a picture ends
    // here as NotAPicture, while a recognised format with a bad header is BrokenPicture.
    if (!ImageCodec::FormatOf(bytes))
        return Refused(PictureError::NotAPicture, "the bytes are neither a PNG nor a JPEG", status);
    const std::optional<ImageHeader> header = ImageCodec::ReadHeader(bytes);
    if (!header) return Refused(PictureError::BrokenPicture, "unreadable picture header", status);
    // Tested on the header alone, before decoding, so a small file that claims huge dimensions
    // does not get its pixels unpacked. Each side has its own limit: with 2048x2048 allowed,
    // 4096x16 is refused although it has fewer pixels.
    if (header->width > limits.maxWidth || header->height > limits.maxHeight)
        return Refused(PictureError::PictureTooLarge,
                       fmt::format("{}x{} pixels, at most {}x{}", header->width, header->height,
                                   limits.maxWidth, limits.maxHeight),
                       status);
    // Widened before multiplying, since 65536 x 65536 is 2^32 and would overflow a 32-bit int. The
    // decoder gets this as a second limit on the pixels it may produce.
    const std::int64_t maxPixels = std::int64_t{limits.maxWidth} * limits.maxHeight;
    ImageDecodeResult decoded = ImageCodec::Decode(bytes, maxPixels);
    if (!decoded.ok()) return Refused(PictureError::BrokenPicture, decoded.error, status);
    return {std::move(decoded.texture), PictureError::None, {}, status};
}

// co_await ResumeNextFrame{}: resumes in the next frame's task continuations (dropped with the
// task's chain if its owner dies meanwhile or the engine ends first).
struct ResumeNextFrame {
    // Never ready, so the coroutine suspends even if nothing else is pending; the wait for another
    // frame depends on that.
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        MainThreadQueue& queue = Engine::Current().Tasks().MainThread();
        detail::TaskPromiseBase* task = detail::TaskPromiseOf(h);
        // The place in the queue is reserved and filled in one step. Of the two callbacks, the
        // first continues the task and the second releases its chain when the entry is discarded
        // without running.
        queue.PostAt(
            queue.Reserve(), [h, task] { detail::ResumeOrDrop(h, task); },
            [task] { detail::DropChain(task); });
    }
    void await_resume() const noexcept {}
};

}  // namespace

const char* ToString(PictureError error) {
    switch (error) {
        case PictureError::None:
            return "None";
        case PictureError::UnsupportedAddress:
            return "UnsupportedAddress";
        case PictureError::RedirectRefused:
            return "RedirectRefused";
        case PictureError::TooManyRedirects:
            return "TooManyRedirects";
        case PictureError::Unreachable:
            return "Unreachable";
        case PictureError::TimedOut:
            return "TimedOut";
        case PictureError::HttpStatus:
            return "HttpStatus";
        case PictureError::TooLarge:
            return "TooLarge";
        case PictureError::NotAPicture:
            return "NotAPicture";
        case PictureError::PictureTooLarge:
            return "PictureTooLarge";
        case PictureError::BrokenPicture:
            return "BrokenPicture";
        case PictureError::Cancelled:
            return "Cancelled";
        case PictureError::NetworkError:
            return "NetworkError";
    }
    // Reached only by a value outside the enumerators above, so the caller gets a printable name
    // and never a null pointer.
    return "NetworkError";
}

PictureDownload PictureDownloader::Download(const std::string& url, const PictureLimits& limits,
                                            std::shared_ptr<const std::atomic<bool>> cancel) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://"))
        return Refused(PictureError::UnsupportedAddress, "only http:// and https:// addresses are fetched");
    HttpRequest request = HttpRequest::Get(url, limits.maxBytes);
    request.maxRedirects = limits.maxRedirects;
    request.connectTimeoutSeconds = limits.connectTimeoutSeconds;
    request.timeoutSeconds = limits.timeoutSeconds;
    request.cancel = std::move(cancel);
    const HttpResponse response = HttpClient::Send(request);
    // The HTTP status is kept on failure as well, so a caller can tell a 404 from a 500 although
    // both are HttpStatus.
    if (!response.ok) return Refused(FromHttp(response.failure), response.error, response.status);
    return Decode(response.body, limits, response.status);
}

Task<PictureDownload> PictureDownloader::DownloadAsync(std::string url, PictureLimits limits,
                                                       std::shared_ptr<const std::atomic<bool>> cancel) {
    // Compared with the frame count after the worker is done. If the two are equal, the task waits
    // one more frame, and this holds for successes as well as refusals; a download that took
    // longer is not delayed further.
    const unsigned long long startFrame = Time::frameCount();
    auto work = [&url, &limits, cancel = std::move(cancel)] { return Download(url, limits, cancel); };
    PictureDownload result;
    // Whatever the worker throws becomes an ordinary refusal, so code that awaits this task
    // handles one kind of failure and the log line below is still written.
    try {
        result = co_await RunOnWorker(std::move(work));
    } catch (const std::exception& e) {
        result = Refused(PictureError::NetworkError, e.what());
    }
    // A quick refusal must not land in the frame that asked: callers finish setting up first.
    if (Time::frameCount() == startFrame) co_await ResumeNextFrame{};
    if (result.ok()) {
        Log::Info("[PictureDownloader::DownloadAsync] {}: {}x{} picture", LoggableUrl(url),
                  result.texture->width(), result.texture->height());
    } else if (result.error == PictureError::Cancelled) {
        Log::Info("[PictureDownloader::DownloadAsync] {}: cancelled", LoggableUrl(url));
    } else {
        Log::Warning("[PictureDownloader::DownloadAsync] {} refused: {} ({})", LoggableUrl(url),
                     ToString(result.error), result.detail);
    }
    co_return result;
}

std::string PictureDownloader::LoggableUrl(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const size_t hostStart = scheme + 3;
    // The host part ends at the first '/', '?' or '#', or at the end of the text, so an '@' in the
    // path or query is not taken for the end of a login.
    const size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    const size_t at = url.rfind('@', hostEnd == 0 ? 0 : hostEnd - 1);
    if (at == std::string::npos || at < hostStart) return url;
    return url.substr(0, hostStart) + "***@" + url.substr(at + 1);
}

}  // namespace zv

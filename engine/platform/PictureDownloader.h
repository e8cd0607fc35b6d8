#pragma once

#include "engine/core/Task.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zv {

// Why a picture download gave no picture; the game turns each into a short text for the player.
enum class PictureError {
    None,
    UnsupportedAddress,  // not an http:// or https:// address
    RedirectRefused,     // a redirect pointed at another protocol (file://, ftp://…)
    TooManyRedirects,
    Unreachable,  // the name did not resolve or the server refused the connection
    TimedOut,
    HttpStatus,       // the server answered with an error status (404…)
    TooLarge,         // more bytes than the limit
    NotAPicture,      // the bytes are not a PNG or a JPEG (an HTML page…)
    PictureTooLarge,  // wider or taller than the limit
    BrokenPicture,    // a PNG or JPEG that does not decode (truncated…)
    Cancelled,
    NetworkError,  // any other failure of the exchange (TLS, a broken connection…)
};

const char* ToString(PictureError error);

// Limits of one download; the defaults are the game's.
struct PictureLimits {
    std::size_t maxBytes = 16 * 1024 * 1024;
    std::uint32_t maxWidth = 4096;
    std::uint32_t maxHeight = 4096;
    long maxRedirects = 5;
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;  // the whole transfer
};

struct PictureDownload {
    std::shared_ptr<Texture> texture;
    PictureError error = PictureError::None;
    std::string detail;  // the reason in English, for the log
    long status = 0;     // the HTTP status, 0 when none came

    bool ok() const { return texture != nullptr; }
};

// Pictures from addresses a player typed: any address and any server are untrusted. Only http
// and https are spoken (also after a redirect), the body is capped while it arrives, and only
// bytes with a PNG or JPEG signature whose header fits the limits reach a decoder.
class PictureDownloader {
public:
    // Blocking; for worker threads. Raising `cancel` aborts the transfer.
    static PictureDownload Download(const std::string& url, const PictureLimits& limits = {},
                                    std::shared_ptr<const std::atomic<bool>> cancel = nullptr);
    // Downloads and decodes on a worker thread and continues on the main thread, never in the
    // frame it was started in. A refusal is logged with its reason.
    static Task<PictureDownload> DownloadAsync(std::string url, PictureLimits limits = {},
                                               std::shared_ptr<const std::atomic<bool>> cancel = nullptr);
    // The address as it may be logged: a user name and password in it are hidden.
    static std::string LoggableUrl(const std::string& url);
};

}  // namespace zv

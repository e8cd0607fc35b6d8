#pragma once

#include "engine/core/Task.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zv {

// One HTTP or HTTPS exchange. Other protocols are refused, also when a redirect points at them.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;                  // sent with Post
    std::vector<std::string> headers;  // "Name: value"; a line break in one refuses the request
    std::size_t maxResponseBytes = 8 * 1024 * 1024;
    double timeoutSeconds = 15.0;  // the whole exchange, name resolution included
    double connectTimeoutSeconds = 5.0;
    long maxRedirects = 3;  // 0 follows none
    // When set, raising the flag (from any thread) aborts the exchange within about a second.
    std::shared_ptr<const std::atomic<bool>> cancel;

    static HttpRequest Get(std::string url, std::size_t maxResponseBytes);
    static HttpRequest PostJson(std::string url, std::string json);
};

// Why an exchange is not ok, for callers that react to the kind of failure.
enum class HttpFailure {
    None,
    BadRequest,           // a malformed address or header
    UnsupportedProtocol,  // the address is not http or https
    RedirectRefused,      // a redirect pointed at another protocol
    TooManyRedirects,
    Unreachable,  // the name did not resolve or nothing accepted the connection
    TimedOut,
    Status,    // a response came, but not with a 2xx status
    TooLarge,  // the body passed maxResponseBytes
    Cancelled,
    Other,
};

const char* ToString(HttpFailure failure);

struct HttpResponse {
    bool ok = false;  // the exchange completed with a 2xx status
    long status = 0;  // 0 when no response arrived
    std::string body;
    std::string error;  // why it is not ok, for the log
    HttpFailure failure = HttpFailure::None;
};

// HTTP client over libcurl (the page's fetch in the browser build). Send blocks and may run on any thread;
// SendAsync runs it on a worker thread and continues on the main thread, so a frame never waits for the
// network.
class HttpClient {
public:
    static HttpResponse Send(const HttpRequest& request);
    static Task<HttpResponse> SendAsync(HttpRequest request);
};

}  // namespace zv

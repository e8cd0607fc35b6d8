/*
 * Runs one blocking HTTP exchange on a libcurl handle that lives only for that exchange.
 * PerformHttpTransfer builds the header list, lets Configure apply the options through Setup, and
 * performs the transfer. Meanwhile libcurl calls OnData with the body and, when the request can be
 * cancelled, OnProgress to poll the flag, both on the calling thread. Afterwards the curl code and
 * the status become an HttpFailure, except for a body past the cap, which is reported through
 * overflow alone.
 */
#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <mutex>

namespace zv::detail {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body as it arrives; the cap holds also when the server sends no Content-Length.
struct Sink {
    std::string* body;
    std::size_t cap;
    bool overflow = false;
};

// A chunk is taken whole or not at all. With a cap of 10 and 8 bytes held, 2 more fit exactly, but
// 3 set the flag and none of them is stored.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->cap) {
        sink->overflow = true;
        return 0;  // aborts the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;  // non-zero aborts
}

// Sets options and keeps the first failure: a transfer must never run with an option missing.
class Setup {
public:
    explicit Setup(CURL* curl) : curl_(curl) {}

    // The value goes through a C variadic call, so its type must be exactly what the option
    // expects: hence the 1L literals and the curl_off_t casts in Configure.
    template <typename V>
    void Set(CURLoption option, V value, const char* name) {
        if (!failure_.empty()) return;
        const CURLcode code = curl_easy_setopt(curl_, option, value);
        if (code != CURLE_OK) failure_ = fmt::format("could not set {}: {}", name, curl_easy_strerror(code));
    }
    const std::string& Failure() const { return failure_; }

private:
    CURL* curl_;
    std::string failure_;
};

// Frees both on each way out of PerformHttpTransfer. libcurl does not copy the header list, so it
// must live until the transfer is over.
struct Handles {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    ~Handles() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
    }
};

// Rounds to the nearest millisecond. Anything under half a millisecond becomes 0, which libcurl
// takes as no limit for the whole transfer.
long Milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000.0 + 0.5);
}

HttpFailure FailureOf(CURLcode code, long status, bool cancelled) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            return status >= 300 && status <= 399 ? HttpFailure::RedirectRefused
                                                  : HttpFailure::UnsupportedProtocol;
        case CURLE_URL_MALFORMAT:
            return HttpFailure::BadRequest;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpFailure::TooManyRedirects;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::Unreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_ABORTED_BY_CALLBACK:
            return cancelled ? HttpFailure::Cancelled : HttpFailure::Other;
        default:
            return HttpFailure::Other;
    }
}

void Configure(Setup& s, Handles& h, const HttpRequest& request, Sink& sink, char* errorBuffer) {
    s.Set(CURLOPT_ERRORBUFFER, errorBuffer, "ERRORBUFFER");
    s.Set(CURLOPT_URL, request.url.c_str(), "URL");
    s.Set(CURLOPT_PROTOCOLS_STR, "http,https", "PROTOCOLS_STR");
    s.Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https", "REDIR_PROTOCOLS_STR");
    s.Set(CURLOPT_NOSIGNAL, 1L, "NOSIGNAL");  // worker threads: no SIGALRM for timeouts
    s.Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds), "TIMEOUT_MS");
    s.Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds), "CONNECTTIMEOUT_MS");
    // -1 would mean unlimited redirects to libcurl, but following is already off for zero and
    // below.
    s.Set(CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L, "FOLLOWLOCATION");
    s.Set(CURLOPT_MAXREDIRS, request.maxRedirects, "MAXREDIRS");
    // Refuses early when the announced length is too big; OnData covers the rest.
    s.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.cap), "MAXFILESIZE_LARGE");
    s.Set(CURLOPT_WRITEFUNCTION, OnData, "WRITEFUNCTION");
    s.Set(CURLOPT_WRITEDATA, &sink, "WRITEDATA");
    s.Set(CURLOPT_USERAGENT, "ZorbVimo/1.0", "USERAGENT");
    if (request.method == HttpRequest::Method::Post) {
        s.Set(CURLOPT_POST, 1L, "POST");
        // The explicit size lets a body with zero bytes in it go out whole. POSTFIELDS is not
        // copied, so the request must outlive the transfer.
        s.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()),
              "POSTFIELDSIZE_LARGE");
        s.Set(CURLOPT_POSTFIELDS, request.body.c_str(), "POSTFIELDS");
    }
    if (h.headers != nullptr) s.Set(CURLOPT_HTTPHEADER, h.headers, "HTTPHEADER");
    if (request.cancel) {
        s.Set(CURLOPT_XFERINFOFUNCTION, OnProgress, "XFERINFOFUNCTION");
        s.Set(CURLOPT_XFERINFODATA, request.cancel.get(), "XFERINFODATA");
        // Progress callbacks are off by default; without this OnProgress would not be called.
        s.Set(CURLOPT_NOPROGRESS, 0L, "NOPROGRESS");
    }
}

}  // namespace

HttpTransferResult PerformHttpTransfer(const HttpRequest& request) {
    GlobalInit();
    HttpTransferResult result;
    auto fail = [&result](HttpFailure failure, std::string error) {
        result.failure = failure;
        result.error = std::move(error);
        return result;
    };
    Handles h;
    if (h.curl == nullptr) return fail(HttpFailure::Other, "could not start a transfer");
    for (const std::string& header : request.headers) {
        // A failed append returns null and leaves the old list intact, so h.headers is replaced
        // only on success and the destructor can still free it.
        curl_slist* grown = curl_slist_append(h.headers, header.c_str());
        if (grown == nullptr) return fail(HttpFailure::Other, "out of memory for the headers");
        h.headers = grown;
    }

    Sink sink{&result.body, request.maxResponseBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Setup setup(h.curl);
    Configure(setup, h, request, sink, errorBuffer);
    if (!setup.Failure().empty()) return fail(HttpFailure::Other, setup.Failure());

    const CURLcode code = curl_easy_perform(h.curl);
    curl_easy_getinfo(h.curl, CURLINFO_RESPONSE_CODE, &result.status);
    // OnData's refusal surfaces as a general write error, so the sink's flag is needed to
    // recognise it.
    result.overflow = sink.overflow || code == CURLE_FILESIZE_EXCEEDED;
    if (!result.overflow && code != CURLE_OK) {
        result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        result.failure = FailureOf(code, result.status, request.cancel && request.cancel->load());
    }
    return result;
}

}  // namespace zv::detail

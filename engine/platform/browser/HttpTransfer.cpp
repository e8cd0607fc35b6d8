#include "engine/platform/HttpTransfer.h"

#include <emscripten/emscripten.h>
#include <emscripten/threading.h>

#include <condition_variable>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>

// The browser's fetch does the exchange on the page's main thread; the calling worker thread
// waits for it. The same caps and refusals as the desktop client: http and https only (also after
// redirects), the byte cap counted as the body streams in (the transfer stops once it is passed),
// the whole-exchange time-out. The browser follows redirects itself (up to its own limit) unless
// none are allowed, and a cross-origin server must allow the page's origin (CORS).

namespace zv::detail {
namespace {

// The script's failure codes (its `failed` table) as the client's kinds.
zv::HttpFailure FailureOf(int code) {
    constexpr zv::HttpFailure kinds[] = {zv::HttpFailure::None,
                                         zv::HttpFailure::BadRequest,
                                         zv::HttpFailure::UnsupportedProtocol,
                                         zv::HttpFailure::RedirectRefused,
                                         zv::HttpFailure::TimedOut,
                                         zv::HttpFailure::Unreachable,
                                         zv::HttpFailure::Cancelled};
    return code >= 0 && code < static_cast<int>(std::size(kinds)) ? kinds[code] : zv::HttpFailure::Other;
}

struct Exchange {
    const HttpRequest* request;
    std::string headerLines;  // "Name: value\n" each
    HttpTransferResult result;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

}  // namespace
}  // namespace zv::detail

// Called by the page's script when the exchange is over (on the main thread).
extern "C" EMSCRIPTEN_KEEPALIVE void zv_http_transfer_done(void* exchange, int status, char* body,
                                                           int bodyBytes, int overflow, int failure,
                                                           char* error) {
    auto* e = static_cast<zv::detail::Exchange*>(exchange);
    {
        std::lock_guard lock(e->mutex);
        e->result.status = status;
        if (body != nullptr) e->result.body.assign(body, static_cast<size_t>(bodyBytes));
        e->result.overflow = overflow != 0;
        if (error != nullptr) e->result.error = error;
        e->result.failure = zv::detail::FailureOf(failure);
        e->done = true;
    }
    std::free(body);
    std::free(error);
    e->finished.notify_all();
}

// clang-format off
EM_JS(void, zv_http_transfer_start, (void* exchange, const char* urlText, int post, const char* bodyText,
                                     int bodyBytes, const char* headerText, double cap, double timeoutMs,
                                     int followRedirects, const void* cancelFlag), {
    var failed = {none: 0, badRequest: 1, protocol: 2, redirect: 3, timedOut: 4, unreachable: 5, cancelled: 6};
    var heap = function() {
        if (HEAPU8.buffer !== wasmMemory.buffer) updateGlobalBufferAndViews(wasmMemory.buffer);
        return HEAPU8;
    };
    var copyOut = function(bytes) {
        var at = _malloc(Math.max(bytes.length, 1));
        heap().set(bytes, at);
        return at;
    };
    var text = function(s) {
        return s ? copyOut(new TextEncoder().encode(s + String.fromCharCode(0))) : 0;
    };
    var finished = false;
    var finish = function(status, chunks, length, overflow, failure, error) {
        if (finished) return;
        finished = true;
        clearTimeout(timer);
        clearInterval(watch);
        var body = 0;
        if (chunks && length > 0) {
            var whole = new Uint8Array(length);
            var at = 0;
            chunks.forEach(function(c) { whole.set(c, at); at += c.length; });
            body = copyOut(whole);
        }
        _zv_http_transfer_done(exchange, status, body, body ? length : 0, overflow ? 1 : 0, failure, text(error));
    };

    var url = UTF8ToString(urlText);
    var protocol = "";
    try { protocol = new URL(url).protocol; } catch (e) {
        finish(0, null, 0, false, failed.badRequest, "not a URL: " + url);
        return;
    }
    if (protocol !== "http:" && protocol !== "https:") {
        finish(0, null, 0, false, failed.protocol,
               "the protocol '" + protocol.replace(":", "") + "' is refused (http and https only)");
        return;
    }
    var headers = new Headers();
    UTF8ToString(headerText).split(String.fromCharCode(10)).forEach(function(line) {
        var colon = line.indexOf(":");
        if (colon > 0) {
            try { headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim()); } catch (e) {}
        }
    });
    var controller = new AbortController();
    var timer = setTimeout(function() {
        controller.abort();
        finish(0, null, 0, false, failed.timedOut, "the exchange timed out after " + timeoutMs + " ms");
    }, timeoutMs);
    // The caller's cancel flag (a std::atomic<bool> in the module's memory) is looked at ten times a second.
    var watch = cancelFlag ? setInterval(function() {
        if (!Atomics.load(heap(), cancelFlag)) return;
        controller.abort();
        finish(0, null, 0, false, failed.cancelled, "the exchange was cancelled");
    }, 100) : 0;
    var options = {method: post ? "POST" : "GET", headers: headers, signal: controller.signal,
                   redirect: followRedirects ? "follow" : "error", credentials: "omit"};
    if (post) options.body = heap().slice(bodyText, bodyText + bodyBytes);

    fetch(url, options).then(function(response) {
        var finalProtocol = new URL(response.url || url).protocol;
        if (finalProtocol !== "http:" && finalProtocol !== "https:") {
            controller.abort();
            finish(0, null, 0, false, failed.redirect, "a redirect to the protocol '" + finalProtocol + "' is refused");
            return;
        }
        var declared = Number(response.headers.get("Content-Length"));
        if (declared > cap) {
            controller.abort();
            finish(response.status, null, 0, true, failed.none, null);
            return;
        }
        var chunks = [];
        var length = 0;
        var reader = response.body ? response.body.getReader() : null;
        if (!reader) { finish(response.status, chunks, 0, false, failed.none, null); return; }
        var pump = function() {
            return reader.read().then(function(part) {
                if (part.done) { finish(response.status, chunks, length, false, failed.none, null); return; }
                length += part.value.length;
                if (length > cap) {
                    controller.abort();
                    finish(response.status, null, 0, true, failed.none, null);
                    return;
                }
                chunks.push(part.value);
                return pump();
            });
        };
        return pump();
    }).catch(function(error) {
        // The browser says no more than this (a refused connection, a name that does not resolve,
        // a refused redirect or a cross-origin refusal look alike).
        finish(0, null, 0, false, failed.unreachable, "could not connect or the request was refused (" + error + ")");
    });
});
// clang-format on

namespace zv::detail {
namespace {

void StartOnMainThread(Exchange* e) {
    const HttpRequest& r = *e->request;
    zv_http_transfer_start(e, r.url.c_str(), r.method == HttpRequest::Method::Post ? 1 : 0, r.body.data(),
                           static_cast<int>(r.body.size()), e->headerLines.c_str(),
                           static_cast<double>(r.maxResponseBytes), r.timeoutSeconds * 1000.0,
                           r.maxRedirects > 0 ? 1 : 0, r.cancel.get());
}

}  // namespace

HttpTransferResult PerformHttpTransfer(const HttpRequest& request) {
    if (emscripten_is_main_browser_thread()) {
        // The answer arrives on this very thread: waiting here would never end.
        HttpTransferResult refused;
        refused.error = "a blocking request cannot be made on the page's main thread";
        return refused;
    }
    Exchange e;
    e.request = &request;
    for (const std::string& header : request.headers) e.headerLines += header + "\n";
    emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, StartOnMainThread, &e);
    std::unique_lock lock(e.mutex);
    e.finished.wait(lock, [&] { return e.done; });
    return std::move(e.result);
}

}  // namespace zv::detail

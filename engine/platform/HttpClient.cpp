/*
 * Builds HTTP requests and turns the outcome of a transfer into a response with a single verdict.
 * Send checks the headers, lets detail::PerformHttpTransfer do the network work and then sorts the
 * result: too large, failed in transfer, a status outside 200 to 299, or ok. SendAsync runs the
 * same Send on a worker, so both report failures alike, in the response's error and failure
 * fields.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/HttpTransfer.h"

#include <fmt/format.h>

namespace zv {
namespace {

HttpResponse Failed(HttpFailure failure, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    response.failure = failure;
    return response;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, std::size_t maxResponseBytes) {
    HttpRequest request;
    request.url = std::move(url);
    request.maxResponseBytes = maxResponseBytes;
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    HttpRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.body = std::move(json);
    request.headers.push_back("Content-Type: application/json");
    return request;
}

HttpResponse HttpClient::Send(const HttpRequest& request) {
    for (const std::string& header : request.headers) {
        // A line break inside a header would begin another header line on the wire. The length 3
        // is needed because the literal would otherwise end at its NUL, and that character would
        // not be searched for.
        if (header.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            return Failed(HttpFailure::BadRequest, "a header holds a line break or a NUL");
    }
    detail::HttpTransferResult transfer = detail::PerformHttpTransfer(request);
    HttpResponse response;
    response.status = transfer.status;
    // Tested first, so an oversized response is TooLarge whatever else the transfer reported. The
    // status is kept, but the partial body is not handed over.
    if (transfer.overflow) {
        response.error = fmt::format("the response is larger than {} bytes", request.maxResponseBytes);
        response.failure = HttpFailure::TooLarge;
        return response;
    }
    response.body = std::move(transfer.body);
    // A transfer error outranks the status: a reply that began with 200 and then broke off is a
    // failure. The body is already set, so callers can read what a server sent along with a 404.
    if (!transfer.error.empty()) {
        response.error = std::move(transfer.error);
        response.failure = transfer.failure;
    } else if (response.status < 200 || response.status > 299) {
        response.error = fmt::format("HTTP status {}", response.status);
        response.failure = HttpFailure::Status;
    } else {
        response.ok = true;
    }
    return response;
}

const char* ToString(HttpFailure failure) {
    // There is no default label, so compilers can warn when a new enumerator lacks a case; the
    // return after the switch covers values outside the enumeration.
    switch (failure) {
        case HttpFailure::None:
            return "None";
        case HttpFailure::BadRequest:
            return "BadRequest";
        case HttpFailure::UnsupportedProtocol:
            return "UnsupportedProtocol";
        case HttpFailure::RedirectRefused:
            return "RedirectRefused";
        case HttpFailure::TooManyRedirects:
            return "TooManyRedirects";
        case HttpFailure::Unreachable:
            return "Unreachable";
        case HttpFailure::TimedOut:
            return "TimedOut";
        case HttpFailure::Status:
            return "Status";
        case HttpFailure::TooLarge:
            return "TooLarge";
        case HttpFailure::Cancelled:
            return "Cancelled";
        case HttpFailure::Other:
            return "Other";
    }
    return "Other";
}

// Taking the request by value is what puts it in the frame. A reference parameter could dangle
// once the caller moves on while this coroutine is suspended.
Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    // The request lives in this coroutine's frame until the worker is done with it.
    HttpResponse response = co_await RunOnWorker([&request] { return HttpClient::Send(request); });
    co_return response;
}

}  // namespace zv

#pragma once

#include "engine/platform/HttpClient.h"

#include <string>

namespace zv::detail {

// What one exchange over the platform's HTTP stack gave; HttpClient::Send turns it into a response.
struct HttpTransferResult {
    long status = 0;        // 0 when no response arrived
    std::string body;       // as much as arrived
    bool overflow = false;  // the body would have passed request.maxResponseBytes (the transfer stopped)
    std::string error;      // why the exchange did not complete; empty when it did
    HttpFailure failure = HttpFailure::None;  // the kind of that failure
};

// Blocks until the exchange is over: libcurl on the desktop, the browser's fetch in the browser
// (from a worker thread). The request's headers are already checked for line breaks.
HttpTransferResult PerformHttpTransfer(const HttpRequest& request);

}  // namespace zv::detail

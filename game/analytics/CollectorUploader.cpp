#include "game/analytics/CollectorUploader.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DurableQueue.h"
#include "engine/platform/HttpClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace game::analytics {
namespace {

// Invalid UTF-8 in a name is replaced rather than lost with the whole record.
std::string Dump(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// What the upload on the worker thread uses; it outlives the uploader while a request runs.
struct CollectorUploader::Shared {
    explicit Shared(const CollectorConfiguration& c)
        : queue(c.queueFile, c.queueCapacity),
          url(c.url),
          applicationKey(c.applicationKey),
          batchSize(std::max<std::size_t>(1, c.batchSize)),
          timeoutSeconds(c.requestTimeoutSeconds) {}

    zv::DurableQueue queue;
    std::string url;
    std::string applicationKey;
    std::size_t batchSize;
    double timeoutSeconds;

    Outcome SendBatch();
};

struct CollectorUploader::Outcome {
    std::size_t sent = 0;
    bool more = false;  // records still wait
    std::string error;  // set when the collector did not take the batch
    std::size_t failed = 0;
};

CollectorUploader::Outcome CollectorUploader::Shared::SendBatch() {
    queue.Flush();  // records pushed just now are part of this batch
    const std::vector<zv::DurableQueue::Record> records = queue.Peek(batchSize);
    Outcome outcome;
    if (records.empty()) return outcome;
    std::string body = R"({"events":[)";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) body += ',';
        body += records[i].payload;
    }
    body += "]}";
    zv::HttpRequest request = zv::HttpRequest::PostJson(url, std::move(body));
    request.headers.push_back("X-Api-Key: " + applicationKey);
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    request.maxRedirects = 0;  // the key goes to the configured address only
    request.maxResponseBytes = 64 * 1024;
    const zv::HttpResponse response = zv::HttpClient::Send(request);
    if (!response.ok) {
        outcome.error = response.error;
        outcome.failed = records.size();
        outcome.more = true;
        return outcome;
    }
    queue.RemoveThrough(records.back().id);
    outcome.sent = records.size();
    outcome.more = queue.Count() > 0;
    return outcome;
}

namespace {

// Record ids must differ from run to run even when runs are seeded alike (and so share a session
// id): they take 64 bits from the system's own entropy, which no seed replays.
std::string RunNonce() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

}  // namespace

CollectorUploader::CollectorUploader(std::string sessionId)
    : sessionId_(std::move(sessionId)), runNonce_(RunNonce()) {}

CollectorUploader::~CollectorUploader() {
    *alive_ = false;
}

void CollectorUploader::Activate(const CollectorConfiguration& configuration) {
    configuration_ = configuration;
    if (configuration.url.empty()) {
        zv::Log::Info("[CollectorUploader::Activate] No collector address is set; events are not uploaded");
        return;
    }
    shared_ = std::make_shared<Shared>(configuration);
    if (!shared_->queue.IsOpen()) {
        shared_.reset();  // logged by the queue
        return;
    }
    zv::Log::Info("[CollectorUploader::Activate] Uploading events to the collector ({} waiting)",
                  shared_->queue.Count());
    wanted_ = true;
    nlohmann::ordered_json record = Record("activation");
    record["firstActivationAsUpdate"] = configuration.handleFirstActivationAsUpdate;
    Push(Dump(record));
}

bool CollectorUploader::ReportEvent(const std::string& name) {
    if (!IsActive()) return false;
    nlohmann::ordered_json record = Record("event");
    record["name"] = name;
    return Push(Dump(record));
}

nlohmann::ordered_json CollectorUploader::Record(const char* type) {
    nlohmann::ordered_json record;
    record["type"] = type;
    record["id"] = runNonce_ + "-" + std::to_string(++sequence_);
    record["session"] = sessionId_;
    record["time"] = zv::Clock::UtcNow().ToRoundTripString();
    return record;
}

bool CollectorUploader::Push(std::string record) {
    if (!shared_->queue.Push(std::move(record))) return false;
    wanted_ = true;
    return true;
}

void CollectorUploader::Pump() {
    if (!IsActive() || uploading_ || !wanted_ || zv::Time::unscaledTime() < nextAttemptAt_) return;
    upload_ = Upload();
}

zv::Task<void> CollectorUploader::Upload() {
    uploading_ = true;
    std::shared_ptr<Shared> shared = shared_;
    std::weak_ptr<bool> alive = alive_;
    const Outcome outcome = co_await zv::RunOnWorker([&shared] { return shared->SendBatch(); });
    if (alive.expired()) co_return;  // the uploader went away while the request ran
    Finish(outcome);
}

void CollectorUploader::Finish(const Outcome& outcome) {
    uploading_ = false;
    wanted_ = outcome.more;
    if (outcome.error.empty()) {
        retryDelay_ = 0.0;
        return;
    }
    retryDelay_ = retryDelay_ == 0.0 ? configuration_.firstRetrySeconds
                                     : std::min(retryDelay_ * 2.0, configuration_.maxRetrySeconds);
    nextAttemptAt_ = zv::Time::unscaledTime() + retryDelay_;
    zv::Log::Warning(
        "[CollectorUploader::Upload] The collector did not take {} events: {}; next attempt in {} s",
        outcome.failed, outcome.error, retryDelay_);
}

}  // namespace game::analytics

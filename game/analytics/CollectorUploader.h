#pragma once

#include "engine/core/Task.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zv {
class DurableQueue;
}

namespace game::analytics {

// How the collector back end is activated.
struct CollectorConfiguration {
    std::string applicationKey;
    // Counts this activation as an update of an installed game rather than a new installation.
    bool handleFirstActivationAsUpdate = false;
    std::string url;  // empty: the back end stays inactive
    std::filesystem::path queueFile;
    std::size_t queueCapacity = 10000;  // beyond this many waiting records the oldest are dropped
    std::size_t batchSize = 50;
    double requestTimeoutSeconds = 2.5;  // below the engine's 3 s shutdown drain
    double firstRetrySeconds = 1.0;      // doubled after every failure, up to maxRetrySeconds
    double maxRetrySeconds = 60.0;
};

// The collector back end: records wait in a durable queue and go out in order, in batches, as
// {"events":[...]} by HTTP POST with the application key in the X-Api-Key header. A batch leaves
// the queue only once the collector answered 2xx; while it is down the upload is retried with
// back-off, and queued records survive a crash or a restart. Every record carries an id that is
// unique across runs, so a collector can drop a batch it already took but whose answer was lost.
class CollectorUploader {
public:
    static constexpr const char* kProductName = "zvcollector";

    explicit CollectorUploader(std::string sessionId);
    CollectorUploader(const CollectorUploader&) = delete;
    CollectorUploader& operator=(const CollectorUploader&) = delete;
    ~CollectorUploader();

    // Starts the back end and records the activation; without a URL it stays inactive.
    void Activate(const CollectorConfiguration& configuration);
    bool IsActive() const { return shared_ != nullptr; }
    const CollectorConfiguration& Configuration() const { return configuration_; }

    // Queues the event; false when the back end is inactive or its queue is unusable.
    bool ReportEvent(const std::string& name);
    // Called every frame: starts the next upload when one is due.
    void Pump();

    bool IsUploading() const { return uploading_; }
    // The wait before the next attempt after the last failure; 0 after a success.
    double RetryDelay() const { return retryDelay_; }

private:
    struct Shared;
    struct Outcome;

    nlohmann::ordered_json Record(const char* type);
    bool Push(std::string record);
    zv::Task<void> Upload();
    void Finish(const Outcome& outcome);

    std::string sessionId_;
    std::string runNonce_;  // makes record ids unique across runs
    std::uint64_t sequence_ = 0;
    CollectorConfiguration configuration_;
    std::shared_ptr<Shared> shared_;  // shared with the upload on the worker thread
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    zv::Task<void> upload_;
    bool uploading_ = false;
    bool wanted_ = false;  // records may be waiting
    double retryDelay_ = 0.0;
    double nextAttemptAt_ = 0.0;  // unscaled time
};

}  // namespace game::analytics

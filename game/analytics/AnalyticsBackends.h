#pragma once

#include "engine/core/EngineSystem.h"
#include "game/analytics/CollectorUploader.h"
#include "game/analytics/EventJournal.h"

#include <string>
#include <vector>

namespace game::analytics {

// The two analytics back ends of the running engine and the events sent to them this run. The
// collector is the first back end (activated at start-up, reports with the application key), the
// local journal the second. Each takes or refuses an event on its own.
class AnalyticsBackends : public zv::EngineSystem {
public:
    static AnalyticsBackends& Get();

    // Files under the persistent data folder: analytics/events.jsonl and analytics/queue.sqlite3.
    AnalyticsBackends();

    CollectorUploader& Collector() { return collector_; }
    EventJournal& Journal() { return journal_; }
    const std::string& SessionId() const { return sessionId_; }
    static std::filesystem::path Folder();

    // Sends the event to both back ends and remembers it.
    void Send(const std::string& eventName);
    // Every event sent this run, in order (what a test script checks with expect-event).
    const std::vector<std::string>& SentThisRun() const { return sent_; }

    void OnEndOfFrame() override { collector_.Pump(); }

private:
    std::string sessionId_;
    CollectorUploader collector_;
    EventJournal journal_;
    std::vector<std::string> sent_;
};

}  // namespace game::analytics

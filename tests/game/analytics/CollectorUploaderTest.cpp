/*
 * Runs the uploader against a local HTTP server that stands in for the collector. Events sent
 * through the shared backends are queued in a file, posted in batches of at most three, and kept
 * for another try when the server refuses them. Activation adds a record of its own ahead of the
 * events, so the expected totals are one higher per activation than the number of events sent. The
 * engine runs on simulated time while the server needs real time, so waiting mixes frames with
 * short sleeps.
 */
#include "game/analytics/CollectorUploader.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/analytics/AnalyticsBackends.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <set>

namespace game::analytics {
namespace {

using zv::test::LocalHttpServer;

constexpr const char* kKey = "0badc0de-1111-4222-8333-944445555666";

// A collector that keeps every batch it was sent, failing the first `failures` requests.
class FakeCollector {
public:
    explicit FakeCollector(int failures = 0)
        : failures_(failures), server_([this](httplib::Server& s) {
              s.Post("/events", [this](const httplib::Request& q, httplib::Response& r) { Take(q, r); });
          }) {}

    std::string Url() const { return server_.Url("/events"); }

    struct Batch {
        std::vector<nlohmann::json> records;
        bool accepted;
    };
    // Returns a copy made under the lock, so a test can walk through it while the server is still
    // adding batches.
    std::vector<Batch> Batches() const {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    // Records the collector took, in arrival order.
    std::vector<nlohmann::json> Accepted() const {
        std::vector<nlohmann::json> out;
        for (const Batch& b : Batches())
            if (b.accepted) out.insert(out.end(), b.records.begin(), b.records.end());
        return out;
    }
    // One key used for all requests leaves a single entry, so comparing the set also shows that no
    // request went without it.
    std::set<std::string> Keys() const {
        std::lock_guard lock(mutex_);
        return keys_;
    }

private:
    void Take(const httplib::Request& q, httplib::Response& r) {
        const auto body = nlohmann::json::parse(q.body);
        // fetch_sub returns the value before the subtraction. With 2 failures the requests see 2,
        // 1 and 0, so the first two are refused and the third is taken.
        const bool accept = failures_.fetch_sub(1) <= 0;
        {
            std::lock_guard lock(mutex_);
            // Refused batches are kept as well, so a test can compare what was sent again with the
            // first attempt.
            batches_.push_back({body.at("events").get<std::vector<nlohmann::json>>(), accept});
            keys_.insert(q.get_header_value("X-Api-Key"));
        }
        r.status = accept ? 200 : 503;
    }

    // The counter is atomic and the lists are locked because the server handles requests outside
    // the test's own thread.
    std::atomic<int> failures_;
    mutable std::mutex mutex_;
    std::vector<Batch> batches_;
    std::set<std::string> keys_;
    // Declared last, so the server starts after the fields its handler uses and is gone before
    // they are destroyed.
    LocalHttpServer server_;
};

// Turns records into a short list for comparing order: an event gives its name, any other record,
// such as the one from activation, a star.
std::vector<std::string> Describe(const std::vector<nlohmann::json>& records) {
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(r.at("type") == "event" ? r.at("name").get<std::string>() : "*");
    return out;
}

// A set drops repeats, so a repeated id makes it smaller than the list.
bool UniqueIds(const std::vector<nlohmann::json>& records) {
    std::set<std::string> ids;
    for (const auto& r : records) ids.insert(r.at("id").get<std::string>());
    return ids.size() == records.size();
}

class CollectorUploaderTest : public ::testing::Test {
protected:
    // Holds one engine over the given folder. Destroying it and making another on the same folder
    // is a restart that finds the earlier queue.
    struct Run {
        explicit Run(const zv::test::TempDir& dir)
            : engine(zv::EngineConfig{.seed = 1, .dataDir = dir.path()}) {}
        zv::Engine engine;
    };

    CollectorConfiguration Configuration(std::string url) const {
        CollectorConfiguration c;
        c.url = std::move(url);
        c.applicationKey = kKey;
        c.queueFile = dir.path() / "analytics" / "queue.sqlite3";
        // A small batch makes a few events fill several requests. With these delays the first
        // retry waits 0.5 seconds, and one doubling already reaches the 1.0 limit.
        c.batchSize = 3;
        c.requestTimeoutSeconds = 1.0;
        c.firstRetrySeconds = 0.5;
        c.maxRetrySeconds = 1.0;
        return c;
    }
    static void Send(std::initializer_list<const char*> names) {
        for (const char* n : names) AnalyticsBackends::Get().Send(n);
    }
    // Frames of simulated time while real time passes for the server.
    static bool RunUntil(zv::Engine& engine, const std::function<bool()>& done) {
        return engine.RunUntil(
            [&] {
                // Without the sleep, simulated frames could run out before the server had any real
                // time to answer.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            20000);
    }
    // Searches all lines captured since the fixture was made, including those of an engine that
    // has already ended.
    void ExpectKeyNeverLogged() const {
        for (const zv::LogLine& line : log.Lines())
            EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    }

    zv::test::TempDir dir;
    zv::LogCapture log;
};

TEST_F(CollectorUploaderTest, BatchesArriveInOrderWithTheApplicationKey) {
    FakeCollector collector;
    Run run(dir);
    AnalyticsBackends::Get().Collector().Activate(Configuration(collector.Url()));
    Send({"a", "b", "c", "d", "e", "f", "g", "h"});
    // Eight events and the activation record make nine, which is three full batches.
    ASSERT_TRUE(RunUntil(run.engine, [&] { return collector.Accepted().size() == 9; }));
    // The extra time would let a surplus or repeated batch arrive before the batches are counted.
    run.engine.RunSeconds(0.5);
    const auto batches = collector.Batches();
    ASSERT_EQ(batches.size(), 3u);
    for (const auto& b : batches) EXPECT_LE(b.records.size(), 3u);
    const auto records = collector.Accepted();
    EXPECT_EQ(Describe(records), (std::vector<std::string>{"*", "a", "b", "c", "d", "e", "f", "g", "h"}));
    EXPECT_FALSE(records[0].at("firstActivationAsUpdate").get<bool>());
    EXPECT_TRUE(UniqueIds(records));
    EXPECT_EQ(collector.Keys(), (std::set<std::string>{kKey}));
    ExpectKeyNeverLogged();
}

TEST_F(CollectorUploaderTest, ARefusedBatchIsSentAgainAndArrivesOnce) {
    // The first two requests fail. Both carry the activation record, a and b; the third delivers
    // them unchanged and the fourth brings c and d.
    FakeCollector collector(2);
    Run run(dir);
    CollectorUploader& uploader = AnalyticsBackends::Get().Collector();
    uploader.Activate(Configuration(collector.Url()));
    Send({"a", "b", "c", "d"});
    // The server notes a batch before the uploader has handled the reply, so the wait also needs
    // the upload to be over; otherwise the delay could be read too early.
    ASSERT_TRUE(
        RunUntil(run.engine, [&] { return collector.Batches().size() == 2 && !uploader.IsUploading(); }));
    EXPECT_EQ(uploader.RetryDelay(), 1.0) << "0.5 s, then doubled";
    ASSERT_TRUE(RunUntil(run.engine, [&] { return collector.Accepted().size() == 5; }));
    run.engine.RunSeconds(0.5);

    const auto batches = collector.Batches();
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].records, batches[2].records) << "the refused batch went again unchanged";
    EXPECT_EQ(batches[1].records, batches[2].records);
    EXPECT_EQ(Describe(collector.Accepted()), (std::vector<std::string>{"*", "a", "b", "c", "d"}));
    EXPECT_TRUE(UniqueIds(collector.Accepted()));
    // A success clears the delay, so a later failure starts from the short wait again.
    EXPECT_EQ(uploader.RetryDelay(), 0.0);
    EXPECT_EQ(log.Count("The collector did not take 3 events: HTTP status 503"), 2u);
    ExpectKeyNeverLogged();
}

TEST_F(CollectorUploaderTest, NothingIsLostAcrossARestartWhileTheCollectorIsDown) {
    {
        Run first(dir);
        CollectorUploader& uploader = AnalyticsBackends::Get().Collector();
        uploader.Activate(Configuration(LocalHttpServer::ClosedUrl("/events")));
        Send({"a", "b", "c", "d"});
        // Waits for a failed attempt to finish, so that e is queued while a retry is already
        // pending.
        ASSERT_TRUE(
            RunUntil(first.engine, [&] { return uploader.RetryDelay() > 0.0 && !uploader.IsUploading(); }));
        Send({"e"});
    }  // the game quits while the collector is still down
    FakeCollector collector;
    Run second(dir);
    CollectorConfiguration configuration = Configuration(collector.Url());
    // Set only for the second run, so its activation record can be told from the first run's.
    configuration.handleFirstActivationAsUpdate = true;
    AnalyticsBackends::Get().Collector().Activate(configuration);
    Send({"f"});
    // Six records wait from the first run, its activation and a to e; the second adds its
    // activation and f, making eight.
    ASSERT_TRUE(RunUntil(second.engine, [&] { return collector.Accepted().size() == 8; }));
    second.engine.RunSeconds(0.5);
    const auto records = collector.Accepted();
    // The older records go first, which puts the second activation at index 6 and f at index 7.
    EXPECT_EQ(Describe(records), (std::vector<std::string>{"*", "a", "b", "c", "d", "e", "*", "f"}));
    // Both runs have the same seed, so the same session; the record ids stay unique all the same.
    EXPECT_TRUE(UniqueIds(records));
    EXPECT_EQ(records[0].at("session"), records[7].at("session"));
    EXPECT_TRUE(records[6].at("firstActivationAsUpdate").get<bool>());
    ExpectKeyNeverLogged();
}

TEST_F(CollectorUploaderTest, AFailingJournalDoesNotStopTheCollector) {
    FakeCollector collector;
    // The folder has to exist before the engine starts, so that the journal finds its file name
    // taken at the first write.
    std::filesystem::create_directories(dir.path() / "analytics" / "events.jsonl");  // a folder: unwritable
    Run run(dir);
    AnalyticsBackends::Get().Collector().Activate(Configuration(collector.Url()));
    Send({"a", "b"});
    ASSERT_TRUE(RunUntil(run.engine, [&] { return collector.Accepted().size() == 3; }));
    // Both events fail to be written, but the failure is logged only once.
    EXPECT_EQ(log.Count("[EventJournal::LogEvent] Could not write"), 1u);
}

TEST_F(CollectorUploaderTest, WithoutAnAddressNothingIsQueued) {
    Run run(dir);
    CollectorUploader& uploader = AnalyticsBackends::Get().Collector();
    uploader.Activate(Configuration(""));
    EXPECT_FALSE(uploader.IsActive());
    EXPECT_FALSE(uploader.ReportEvent("a"));
    // The configuration names a queue file, so its absence shows that activation stopped before
    // opening the queue.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics" / "queue.sqlite3"));
}

}  // namespace
}  // namespace game::analytics

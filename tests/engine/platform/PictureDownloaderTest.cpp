#include "engine/platform/PictureDownloader.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/PictureRequester.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PictureServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <vector>

namespace zv {
namespace {

using test::LocalHttpServer;
using test::PictureServer;

class PictureDownloads : public ::testing::Test {
protected:
    PictureServer server;
};

TEST_F(PictureDownloads, PngAndJpegPicturesAreDecoded) {
    const struct {
        std::string url;
        int width, height;
    } cases[] = {
        {server.Url("/pic.png"), 8, 6},
        {server.Url("/pic.jpg"), 24, 16},
        {server.Url("/edge.png"), 4096, 2},  // the widest allowed
        {server.Url("/hops/5"), 8, 6},       // five redirects are followed
    };
    for (const auto& c : cases) {
        const PictureDownload d = PictureDownloader::Download(c.url);
        ASSERT_TRUE(d.ok()) << c.url << ": " << ToString(d.error) << " " << d.detail;
        EXPECT_EQ(d.texture->width(), c.width) << c.url;
        EXPECT_EQ(d.texture->height(), c.height) << c.url;
        EXPECT_EQ(d.status, 200) << c.url;
    }
}

TEST_F(PictureDownloads, EveryRefusalHasItsReason) {
    PictureLimits quick;
    quick.timeoutSeconds = 0.3;
    const struct {
        std::string url;
        PictureError error;
        PictureLimits limits = {};
    } cases[] = {
        {"file:///etc/hostname", PictureError::UnsupportedAddress},
        {"ftp://127.0.0.1/pic.png", PictureError::UnsupportedAddress},
        {"127.0.0.1/pic.png", PictureError::UnsupportedAddress},
        {server.Url("/to-file"), PictureError::RedirectRefused},
        {server.Url("/hops/6"), PictureError::TooManyRedirects},
        {server.Url("/missing"), PictureError::HttpStatus},
        {server.Url("/huge"), PictureError::TooLarge},
        {server.Url("/huge-chunked"), PictureError::TooLarge},
        {server.Url("/slow"), PictureError::TimedOut, quick},
        {server.Url("/page.html"), PictureError::NotAPicture},
        {server.Url("/truncated.png"), PictureError::BrokenPicture},
        {server.Url("/wide.png"), PictureError::PictureTooLarge},
        {server.Url("/claims-4097.png"), PictureError::PictureTooLarge},
        {LocalHttpServer::ClosedUrl("/pic.png"), PictureError::Unreachable},
    };
    for (const auto& c : cases) {
        const PictureDownload d = PictureDownloader::Download(c.url, c.limits);
        EXPECT_FALSE(d.ok()) << c.url;
        EXPECT_STREQ(ToString(d.error), ToString(c.error)) << c.url << ": " << d.detail;
        EXPECT_FALSE(d.detail.empty()) << c.url;
    }
}

TEST_F(PictureDownloads, TheCapHoldsWhileTheBodyArrives) {
    const PictureDownload d = PictureDownloader::Download(server.Url("/huge-chunked"));
    EXPECT_EQ(d.error, PictureError::TooLarge);
    EXPECT_NE(d.detail.find("larger than 16777216 bytes"), std::string::npos) << d.detail;
}

// Starts a download inside a frame and, still inside it, waits for the worker to finish, so the
// result is ready before the frame's task continuations run.
struct StartInFrame : EngineSystem {
    std::string url;
    std::optional<Task<PictureDownload>> task;
    unsigned long long startedIn = 0;
    void OnInput() override {
        if (task) return;
        startedIn = Time::frameCount();
        task.emplace(PictureDownloader::DownloadAsync(url));
        while (Engine::Current().Tasks().Workers().Pending() > 0) std::this_thread::yield();
    }
};

TEST_F(PictureDownloads, AsyncResultsNeverLandInTheFrameThatAsked) {
    Engine engine(EngineConfig{.seed = 1});
    for (const std::string& url : {std::string("ftp://127.0.0.1/x"), server.Url("/pic.png")}) {
        auto& starter = engine.AddSystem<StartInFrame>();
        starter.url = url;
        LogCapture log;
        unsigned long long landedIn = 0;
        ASSERT_TRUE(engine.RunUntil([&] {
            if (!starter.task || !starter.task->IsCompleted()) return false;
            if (landedIn == 0) landedIn = Time::frameCount();
            return true;
        }));
        EXPECT_GT(landedIn, starter.startedIn) << url;
        const PictureDownload d = starter.task->Result();
        EXPECT_EQ(d.ok(), url.find("pic.png") != std::string::npos) << url;
        if (!d.ok()) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused: UnsupportedAddress")) << url;
        }
    }
}

TEST_F(PictureDownloads, ARequesterDeliversOnlyItsLatestRequest) {
    Engine engine(EngineConfig{.seed = 1});
    LogCapture log;
    PictureRequester slot;
    std::vector<PictureDownload> delivered;
    slot.Start(server.Url("/slow"), [&](const PictureDownload& d) { delivered.push_back(d); });
    const std::uint64_t first = slot.Generation();
    slot.Start(server.Url("/pic.jpg"), [&](const PictureDownload& d) { delivered.push_back(d); });
    EXPECT_GT(slot.Generation(), first);
    EXPECT_TRUE(slot.IsBusy());
    // The superseded transfer is aborted, not left to run for its whole timeout.
    ASSERT_TRUE(engine.RunUntil([&] { return log.Contains("/slow: the result is dropped"); }));
    ASSERT_TRUE(engine.RunUntil([&] { return !delivered.empty(); }));
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered[0].ok());
    EXPECT_EQ(delivered[0].texture->width(), 24);
    EXPECT_FALSE(slot.IsBusy());
}

TEST_F(PictureDownloads, ACancelledOrDestroyedRequesterNeverCallsBack) {
    Engine engine(EngineConfig{.seed = 1});
    LogCapture log;
    int calls = 0;
    PictureRequester kept;
    kept.Start(server.Url("/pic.png"), [&](const PictureDownload&) { ++calls; });
    kept.Cancel();
    EXPECT_FALSE(kept.IsBusy());
    {
        PictureRequester gone;
        gone.Start(server.Url("/slow"), [&](const PictureDownload&) { ++calls; });
    }
    ASSERT_TRUE(engine.RunUntil([&] { return log.Count("the result is dropped") == 2; }));
    engine.RunFrames(2);
    EXPECT_EQ(calls, 0);
}

TEST(PictureDownloader, LoggedAddressesHideCredentials) {
    const struct {
        const char* url;
        const char* logged;
    } cases[] = {
        {"https://example.com/a.png", "https://example.com/a.png"},
        {"https://user:secret@example.com/a.png", "https://***@example.com/a.png"},
        {"http://u:p@host:8080", "http://***@host:8080"},
        {"https://example.com/a@b.png?x=@", "https://example.com/a@b.png?x=@"},
        {"not an address", "not an address"},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureDownloader::LoggableUrl(c.url), c.logged) << c.url;
}

}  // namespace
}  // namespace zv

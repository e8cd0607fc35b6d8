/*
 * Sends requests with HttpClient to a small web server on the local machine and compares status,
 * failure kind, error text and body. Routes sets up the paths that most tests share, and each
 * request is built from the URL the running server gives. One test raises a cancel flag from
 * inside a server handler while Send blocks the test thread. The last awaits SendAsync in a
 * coroutine while the engine goes on running frames.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/Engine.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zv {
namespace {

using test::LocalHttpServer;

void Routes(httplib::Server& s) {
    s.Get("/hello",
          [](const httplib::Request&, httplib::Response& r) { r.set_content("привет", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("no", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(2000, 'x'), "application/octet-stream");
    });
    // No Content-Length: only the write callback can stop it.
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
            const std::string part(500, 'y');
            // Four parts of 500 bytes make 2000, twice the cap of 1000 that the failure table
            // sets.
            for (int i = 0; i < 4; ++i) sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
        // The delay has to exceed the 0.2 s timeout in the failure table, and it also has to span
        // many frames in the SendAsync test.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        r.set_content("late", "text/plain");
    });
    s.Get("/to-ftp",
          [](const httplib::Request&, httplib::Response& r) { r.set_redirect("ftp://127.0.0.1/file"); });
    s.Get("/to-hello", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
    s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(
            q.get_header_value("Content-Type") + "|" + q.get_header_value("X-Api-Key") + "|" + q.body,
            "text/plain");
    });
}

TEST(HttpClient, GetFollowsRedirectsAndReturnsTheBody) {
    LocalHttpServer server(Routes);
    // Both paths must end in the same body and status 200; the 302 of the redirect must not show
    // through.
    for (const char* path : {"/hello", "/to-hello"}) {
        const HttpResponse r = HttpClient::Send(HttpRequest::Get(server.Url(path), 1024));
        EXPECT_TRUE(r.ok) << path << ": " << r.error;
        EXPECT_EQ(r.status, 200) << path;
        EXPECT_EQ(r.body, "привет") << path;
    }
}

TEST(HttpClient, PostSendsTheJsonBodyAndHeaders) {
    LocalHttpServer server(Routes);
    HttpRequest request = HttpRequest::PostJson(server.Url("/echo"), R"({"a":1})");
    request.headers.push_back("X-Api-Key: k-1");
    const HttpResponse r = HttpClient::Send(request);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, R"(application/json|k-1|{"a":1})");
}

struct FailureCase {
    const char* name;
    // A function and not a ready request, because the URL comes from the running server.
    std::function<HttpRequest(const LocalHttpServer&)> request;
    long status;
    HttpFailure failure;
    // Only a part of the error text. "imed out" and "onnect" leave out the first letter, so either
    // capitalisation matches.
    const char* errorPart;
};

TEST(HttpClient, FailuresAreReportedWithAReason) {
    LocalHttpServer server(Routes);
    const std::string closed = LocalHttpServer::ClosedUrl("/x");
    const FailureCase cases[] = {
        {"status 404", [](auto& s) { return HttpRequest::Get(s.Url("/missing"), 1024); }, 404,
         HttpFailure::Status, "HTTP status 404"},
        {"cap with length", [](auto& s) { return HttpRequest::Get(s.Url("/big"), 1000); }, 200,
         HttpFailure::TooLarge, "larger than 1000"},
        {"cap chunked", [](auto& s) { return HttpRequest::Get(s.Url("/big-chunked"), 1000); }, 200,
         HttpFailure::TooLarge, "larger than 1000"},
        {"timeout",
         [](auto& s) {
             HttpRequest q = HttpRequest::Get(s.Url("/slow"), 1024);
             // 200 ms against a handler that sleeps 600 ms, so no response can have arrived and
             // the status stays 0.
             q.timeoutSeconds = 0.2;
             return q;
         },
         0, HttpFailure::TimedOut, "imed out"},
        {"ftp refused", [](auto&) { return HttpRequest::Get("ftp://127.0.0.1/file", 1024); }, 0,
         HttpFailure::UnsupportedProtocol, "ftp"},
        {"redirect to ftp", [](auto& s) { return HttpRequest::Get(s.Url("/to-ftp"), 1024); }, 302,
         HttpFailure::RedirectRefused, "ftp"},
        {"nothing listens", [&](auto&) { return HttpRequest::Get(closed, 1024); }, 0,
         HttpFailure::Unreachable, "onnect"},
        {"header injection",
         [](auto& s) {
             HttpRequest q = HttpRequest::PostJson(s.Url("/echo"), "{}");
             // The line break would turn one header into two. The request has to be refused before
             // it is sent, hence status 0.
             q.headers.push_back("X-Api-Key: a\r\nX-Evil: 1");
             return q;
         },
         0, HttpFailure::BadRequest, "line break"},
    };
    for (const FailureCase& c : cases) {
        const HttpResponse r = HttpClient::Send(c.request(server));
        EXPECT_FALSE(r.ok) << c.name;
        // The last status received is kept even on failure: 200 when the cap cut the body, 302
        // when the redirect target was refused, 0 when no response came.
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_STREQ(ToString(r.failure), ToString(c.failure)) << c.name;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.name << ": " << r.error;
        // These are the two cap cases. The part of the body read before the cap must not reach the
        // caller.
        if (c.status == 200) {
            EXPECT_TRUE(r.body.empty()) << c.name;
        }
    }
}

TEST(HttpClient, RaisingTheCancelFlagAbortsAnExchangeInFlight) {
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
    // The handler uses the flag, mutex, condition and done by reference. They are declared before
    // the server and so are destroyed after it.
    LocalHttpServer server([&](httplib::Server& s) {
        // The request is in flight once it reaches the server: cancel it from there and hold it.
        s.Get("/hold", [&](const httplib::Request&, httplib::Response& r) {
            cancel->store(true);
            std::unique_lock lock(mutex);
            // The predicate covers a notification sent before the wait begins, and the 20 s bound
            // lets the handler end even if none comes.
            released.wait_for(lock, std::chrono::seconds(20), [&] { return done; });
            r.set_content("late", "text/plain");
        });
    });
    HttpRequest request = HttpRequest::Get(server.Url("/hold"), 1024);
    // Longer than the 20 s hold, so a timeout cannot be what ends the exchange.
    request.timeoutSeconds = 60.0;
    request.cancel = cancel;
    const HttpResponse r = HttpClient::Send(request);
    {
        // Setting done under the mutex keeps the handler from missing the wake-up between its
        // check and its sleep.
        std::lock_guard lock(mutex);
        done = true;
    }
    released.notify_all();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, HttpFailure::Cancelled) << r.error;
    EXPECT_TRUE(r.body.empty());
}

// The URL is taken by value so that it lives in the coroutine frame. The two references must
// outlive the task.
Task<void> FetchInto(std::string url, HttpResponse& out, std::thread::id& resumedOn) {
    out = co_await HttpClient::SendAsync(HttpRequest::Get(std::move(url), 1024));
    // Runs after the await, so it records the thread on which the coroutine was resumed.
    resumedOn = std::this_thread::get_id();
}

TEST(HttpClient, SendAsyncLeavesFramesRunningAndResumesOnTheMainThread) {
    LocalHttpServer server(Routes);
    Engine engine(EngineConfig{.seed = 1});
    HttpResponse response;
    std::thread::id resumedOn;
    Task<void> task = FetchInto(server.Url("/slow"), response, resumedOn);
    int frames = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            ++frames;
            // At 2 ms or more per check, the server's 600 ms delay lasts for at most about 300
            // checks.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return task.IsCompleted();
        },
        2000));
    EXPECT_GT(frames, 1);  // frames went on while the request waited for the server
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(response.body, "late");
}

}  // namespace
}  // namespace zv

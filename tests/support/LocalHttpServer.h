#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace zv::test {

// An HTTP server on 127.0.0.1 with a port of the system's choosing, serving in a thread of its own
// for as long as the object lives.
class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& routes) {
        routes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // An address on which nothing listens (a server's port right after it stopped).
    static std::string ClosedUrl(std::string_view path) {
        int port = 0;
        {
            LocalHttpServer gone([](httplib::Server&) {});
            port = gone.Port();
        }
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace zv::test

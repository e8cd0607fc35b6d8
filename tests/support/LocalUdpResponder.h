#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zv::test {

// A UDP server on 127.0.0.1 with a port of the system's choosing, answering in a thread of its own
// for as long as the object lives. The handler sees each datagram and returns the reply to send,
// or nothing to stay silent.
class LocalUdpResponder {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Handler = std::function<std::optional<Bytes>(const Bytes& request)>;

    explicit LocalUdpResponder(Handler handler) : handler_(std::move(handler)) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot bind a UDP socket on 127.0.0.1");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    LocalUdpResponder(const LocalUdpResponder&) = delete;
    LocalUdpResponder& operator=(const LocalUdpResponder&) = delete;
    ~LocalUdpResponder() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }

    std::uint16_t Port() const { return port_; }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;  // wakes up now and then to see whether to stop
            Bytes request(2048);
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = ::recvfrom(fd_, request.data(), request.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &length);
            if (n < 0) continue;
            request.resize(static_cast<size_t>(n));
            ++requests_;
            if (const std::optional<Bytes> reply = handler_(request))
                ::sendto(fd_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    Handler handler_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

}  // namespace zv::test

/*
 * Asks time servers one after another over UDP until one gives an acceptable answer, and returns
 * it as local time. GetNetworkTimeAsync shuffles the list, draws a nonce for each server it tries
 * and hands the blocking Query to a worker. Query resolves the host, sends the request and waits
 * for one datagram, which must pass NtpPacket::Check with the same nonce. Failures travel as text:
 * the helpers return either a value or a message, Query puts the message into its result, and the
 * loop logs it before moving on.
 */
#include "engine/platform/NtpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <system_error>
#include <variant>

namespace zv {
namespace {

// Room for a reply with extension fields or a MAC; only the first 48 bytes are read.
constexpr std::size_t kReceiveBuffer = 1024;

std::string SystemError(int code) {
    return std::error_code(code, std::system_category()).message();
}

class Socket {
public:
    // A failed ::socket leaves a negative descriptor instead of throwing, so the user of this
    // class has to test fd() first.
    Socket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)) {}
    // Two copies would close the same descriptor twice, and the second close could hit a
    // descriptor opened since.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

NtpQueryResult Failed(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The first IPv4 address of the host, or why there is none.
std::variant<sockaddr_storage, std::string> Resolve(const NtpServer& server, socklen_t& length) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found);
    if (rc != 0 || found == nullptr) return fmt::format("имя не найдено: {}", ::gai_strerror(rc));
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, ::freeaddrinfo);
    sockaddr_storage address{};
    // Copied out because the guard frees the address list on return. The length goes back with it,
    // since connect needs the size of the real address, not of the storage.
    std::memcpy(&address, found->ai_addr, found->ai_addrlen);
    length = found->ai_addrlen;
    return address;
}

// Waits at most `timeoutMilliseconds` for one datagram; its size, or an error.
std::variant<std::size_t, std::string> Receive(int fd, std::uint8_t* buffer, int timeoutMilliseconds) {
    using Clock = std::chrono::steady_clock;
    // Fixed once, so interrupted waits and false wakeups use up the same budget instead of
    // starting a new one.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        // Less than one whole millisecond left counts as a timeout. The test also keeps a negative
        // value away from poll, which would then wait without limit.
        const int ready = left > 0 ? ::poll(&p, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return fmt::format("ошибка сети: {}", SystemError(errno));
        if (ready == 0) return fmt::format("нет ответа за {} мс", timeoutMilliseconds);
        // An empty datagram gives 0, which counts as received here; the length check in
        // NtpPacket::Check refuses it.
        const ssize_t n = ::recv(fd, buffer, kReceiveBuffer, 0);
        if (n >= 0) return static_cast<std::size_t>(n);
        // poll can report a socket ready and recv still find nothing to read; the loop then waits
        // again for the time that is left.
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        return fmt::format("ошибка сети: {}", SystemError(errno));
    }
}

// A nonce for one request; never zero, since a zero originate is what a careless server sends.
NtpTimestamp DrawNonce() {
    std::uint64_t bits = Engine::Current().GetRandom().NextU64();
    if (bits == 0) bits = 1;
    // The upper half becomes the seconds and the lower half the fraction: 0x0000000100000002 gives
    // {1, 2}. The value is only compared, never read as a time.
    return {static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)};
}

}  // namespace

std::vector<NtpServer> NtpClient::ShuffleServers(const std::vector<NtpServer>& servers) {
    std::vector<NtpServer> order = servers;
    Random& random = Engine::Current().GetRandom();
    // With three servers, the first pass swaps index 2 with one of 0 to 2, and the second swaps
    // index 1 with 0 or 1. NextInt's upper bound has to be exclusive, as j is used as an index.
    // Lists of zero or one entry draw nothing.
    for (int n = static_cast<int>(order.size()); n > 1;) {
        const int j = random.NextInt(0, n);
        --n;
        std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(n)]);
    }
    return order;
}

NtpQueryResult NtpClient::Query(const NtpServer& server, int timeoutMilliseconds, NtpTimestamp nonce) {
    const int timeout = std::max(timeoutMilliseconds, 1);  // zero would mean "wait for ever" to a socket
    socklen_t length = 0;
    auto resolved = Resolve(server, length);
    if (auto* error = std::get_if<std::string>(&resolved)) return Failed(std::move(*error));
    const Socket socket;
    if (socket.fd() < 0) return Failed(fmt::format("сокет не открыт: {}", SystemError(errno)));
    // 2500 ms becomes 2 s and 500000 microseconds. This limits the send; Receive keeps its own
    // deadline.
    const timeval sendTimeout{timeout / 1000, (timeout % 1000) * 1000};
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    const auto& address = std::get<sockaddr_storage>(resolved);
    // Connecting a UDP socket sends nothing. It fixes the peer, so datagrams from other addresses
    // are not delivered and a closed port can show up as an error from recv.
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return Failed(fmt::format("ошибка сети: {}", SystemError(errno)));
    const auto request = NtpPacket::Request(nonce);
    if (::send(socket.fd(), request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size()))
        return Failed(fmt::format("запрос не отправлен: {}", SystemError(errno)));

    std::array<std::uint8_t, kReceiveBuffer> reply{};
    auto received = Receive(socket.fd(), reply.data(), timeout);
    if (auto* error = std::get_if<std::string>(&received)) return Failed(std::move(*error));
    // Only the received length is passed on, so the zeros that fill the rest of the buffer cannot
    // pass for part of a reply.
    const NtpReplyCheck check = NtpPacket::Check({reply.data(), std::get<std::size_t>(received)}, nonce);
    if (!check.transmit) return Failed(check.error);
    return {NtpPacket::ToUtc(*check.transmit), {}};
}

Task<std::optional<DateTime>> NtpClient::GetNetworkTimeAsync(int timeoutMilliseconds) {
    // Copied before the first suspension: the client may be gone when the request resumes.
    const std::vector<NtpServer> order = ShuffleServers(timeServers_);
    for (const NtpServer& server : order) {
        Log::Warning("Запрос времени на сервер: " + server.Name());
        // The nonce is drawn while the lambda is built, before the worker gets it, so the worker
        // never touches the engine's random source.
        auto query = [server, timeoutMilliseconds, nonce = DrawNonce()] {
            return Query(server, timeoutMilliseconds, nonce);
        };
        NtpQueryResult result;
        // An exception leaves result.utc empty, so it is logged like a failed query and the next
        // server is tried.
        try {
            result = co_await RunOnWorker(std::move(query));
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        if (result.utc) {
            Log::Info("Время сервера {}: {}", server.Name(), result.utc->ToRoundTripString());
            co_return result.utc->ToLocalTime();
        }
        Log::Error("Ошибка при получении времени с NTP сервера {}: {}", server.Name(), result.error);
    }
    Log::Warning("Не удалось получить время с любого сервера. Используется локальное время.");
    // The choice of a fallback is left to the caller; nothing here reads the local clock.
    co_return std::nullopt;
}

}  // namespace zv

#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/platform/NetworkTime.h"
#include "engine/platform/NtpPacket.h"
#include "engine/platform/NtpSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace zv {

// What one server answered: its time in UTC, or why it failed (Russian, for the log).
struct NtpQueryResult {
    std::optional<DateTime> utc;
    std::string error;
};

// An SNTP client over UDP (IPv4). Each request tries the servers in a fresh random order until one
// gives a reply that passes NtpPacket's checks; name resolution and the socket wait run on a
// worker thread, so the main thread never waits for the network.
class NtpClient : public INetworkTimeSource {
public:
    explicit NtpClient(std::vector<NtpServer> servers) : timeServers_(std::move(servers)) {}

    const std::vector<NtpServer>& timeServers() const { return timeServers_; }

    // The local time, or no value when every server failed (each failure logged). The wait for one
    // reply is bounded by `timeoutMilliseconds`; name resolution is bounded by the system.
    // Start it on the main thread: the server order and the request nonces come from the engine's
    // random source.
    Task<std::optional<DateTime>> GetNetworkTimeAsync(int timeoutMilliseconds) override;

    // A copy in random order: Fisher–Yates from the end with the engine's random source.
    static std::vector<NtpServer> ShuffleServers(const std::vector<NtpServer>& servers);

    // One exchange with one server, blocking; for worker threads.
    static NtpQueryResult Query(const NtpServer& server, int timeoutMilliseconds, NtpTimestamp nonce);

private:
    std::vector<NtpServer> timeServers_;
};

}  // namespace zv

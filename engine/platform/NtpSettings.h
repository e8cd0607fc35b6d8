#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct EngineConfig;

// One time server: a host name or IPv4 address and a UDP port.
struct NtpServer {
    std::string host;
    std::uint16_t port = 123;

    // The host alone on the standard port, else host:port.
    std::string Name() const;
    bool operator==(const NtpServer&) const = default;
};

// Which time servers the network-time client asks. The setting ZV_NTP_SERVERS is a list of
// host[:port] entries separated by commas or spaces; without it a window asks three public pool
// servers, while headless runs and runs with a fixed clock (--now) ask none, so they never send
// a packet and stay repeatable.
class NtpSettings {
public:
    static std::vector<NtpServer> DefaultServers();
    // The servers of a setting's value; entries that are not host[:port] (an IPv6 address among
    // them: the client speaks IPv4) are skipped with a warning.
    static std::vector<NtpServer> Parse(std::string_view list);
    // `setting` is the variable's value (nullptr or empty when unset); `offline` is a headless run
    // or a fixed clock.
    static std::vector<NtpServer> Servers(const char* setting, bool offline);
    static std::vector<NtpServer> FromEnvironment(const EngineConfig& config);
};

}  // namespace zv

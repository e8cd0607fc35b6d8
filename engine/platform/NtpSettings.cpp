/*
 * Decides which time servers are asked, from a setting's text or from built-in defaults.
 * FromEnvironment gathers the inputs and Servers chooses between them; Parse splits the text and
 * ParseEntry checks each piece, so a bad entry is dropped with a warning while its neighbours
 * stay. The result can be empty.
 */
#include "engine/platform/NtpSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace zv {
namespace {

constexpr std::uint16_t kNtpPort = 123;

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool ValidHost(std::string_view host) {
    // An empty host also covers an entry that starts with a colon, such as "::1" or ":123".
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
    for (char c : host)
        if (!IsHostChar(c)) return false;
    return true;
}

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be digits: "12x" stops early, an empty text is an error, and 70000
    // parses but is above the port range.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<NtpServer> ParseEntry(std::string_view entry) {
    // Without a colon, find gives npos and substr takes the whole entry, which keeps the standard
    // port. "fe80::1" splits into host "fe80" and port ":1", which ParsePort refuses.
    const size_t colon = entry.find(':');
    NtpServer server{std::string(entry.substr(0, colon)), kNtpPort};
    if (!ValidHost(server.host)) return std::nullopt;
    if (colon != std::string_view::npos) {
        const std::optional<std::uint16_t> port = ParsePort(entry.substr(colon + 1));
        if (!port) return std::nullopt;
        server.port = *port;
    }
    return server;
}

}  // namespace

std::string NtpServer::Name() const {
    return port == kNtpPort ? host : host + ":" + std::to_string(port);
}

std::vector<NtpServer> NtpSettings::DefaultServers() {
    return {{"0.pool.ntp.org"}, {"1.pool.ntp.org"}, {"2.pool.ntp.org"}};
}

std::vector<NtpServer> NtpSettings::Parse(std::string_view list) {
    std::vector<NtpServer> servers;
    constexpr std::string_view kSeparators = ", \t\n";
    size_t at = 0;
    while ((at = list.find_first_not_of(kSeparators, at)) != std::string_view::npos) {
        // The last entry has no separator after it, so npos is cut to the list's size. For "a,
        // b:99" the entries are "a" and "b:99"; a run of separators yields no empty entry.
        const size_t end = std::min(list.find_first_of(kSeparators, at), list.size());
        const std::string_view entry = list.substr(at, end - at);
        if (std::optional<NtpServer> server = ParseEntry(entry)) {
            servers.push_back(std::move(*server));
        } else {
            Log::Warning(
                "[NtpSettings::Parse] ZV_NTP_SERVERS: '{}' is not host[:port] of an IPv4 server; skipped",
                entry);
        }
        at = end;
    }
    return servers;
}

std::vector<NtpServer> NtpSettings::Servers(const char* setting, bool offline) {
    // A non-empty setting wins even for an offline run, and if none of its entries is valid the
    // result is empty, not the defaults.
    if (setting != nullptr && *setting != '\0') return Parse(setting);
    if (offline) return {};
    return DefaultServers();
}

std::vector<NtpServer> NtpSettings::FromEnvironment(const EngineConfig& config) {
    return Servers(std::getenv("ZV_NTP_SERVERS"), config.headless || config.now.has_value());
}

}  // namespace zv

#pragma once

#include "engine/core/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zv {

// An NTP timestamp: whole seconds and 2^-32 fractions of a second within an era of 2^32 seconds.
struct NtpTimestamp {
    std::uint32_t seconds = 0;
    std::uint32_t fraction = 0;

    bool IsZero() const { return seconds == 0 && fraction == 0; }
    bool operator==(const NtpTimestamp&) const = default;
};

// A reply's transmit timestamp, or why the reply is refused (Russian, for the network-time log).
struct NtpReplyCheck {
    std::optional<NtpTimestamp> transmit;
    std::string error;
};

// The SNTP packet: the client's request, the checks a server's reply must pass, and the conversion
// of a timestamp to a date and time.
class NtpPacket {
public:
    static constexpr std::size_t kSize = 48;

    // Leap indicator 0, version 3, mode 3 (client); every other field zero except the transmit
    // timestamp, which carries `nonce` for the server to echo as the reply's originate timestamp.
    static std::array<std::uint8_t, kSize> Request(NtpTimestamp nonce);

    // Accepted only when it is at least 48 bytes, mode 4 (server), version 3 or 4, leap indicator
    // not 3 (unsynchronised), stratum 1 to 15, transmit timestamp non-zero, and its originate
    // timestamp equals `nonce`: anything else could be a spoofed or broken answer.
    static NtpReplyCheck Check(std::span<const std::uint8_t> reply, NtpTimestamp nonce);

    // Universal time. Eras are told apart by the seconds' top bit: below 2^31 belongs to the era
    // that starts on 2036-02-07, so the client keeps working past the rollover until 2104.
    static DateTime ToUtc(NtpTimestamp timestamp);
};

}  // namespace zv

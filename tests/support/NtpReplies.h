#pragma once

#include "engine/platform/NtpPacket.h"
#include "tests/support/LocalUdpResponder.h"

#include <algorithm>
#include <cstddef>

namespace zv::test {

// Writes an NTP timestamp, big-endian, at `offset` of a packet.
inline void PutTimestamp(LocalUdpResponder::Bytes& packet, size_t offset, NtpTimestamp t) {
    for (int i = 0; i < 4; ++i) {
        packet[offset + static_cast<size_t>(i)] = static_cast<std::uint8_t>(t.seconds >> (24 - 8 * i));
        packet[offset + 4 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(t.fraction >> (24 - 8 * i));
    }
}

// What a healthy version-4 server at stratum 2 answers to `request` at `time`: the request's
// transmit timestamp echoed as its originate.
inline LocalUdpResponder::Bytes GoodNtpReply(const LocalUdpResponder::Bytes& request, NtpTimestamp time) {
    LocalUdpResponder::Bytes reply(NtpPacket::kSize, 0);
    reply[0] = 0x24;
    reply[1] = 2;
    std::copy(request.begin() + 40, request.begin() + 48, reply.begin() + 24);
    PutTimestamp(reply, 40, time);
    return reply;
}

}  // namespace zv::test

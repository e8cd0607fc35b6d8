/*
 * Builds the time request, judges a server's reply and converts its timestamp to UTC. The nonce
 * ties request and reply together: Request puts it in the transmit field, and Check wants it back
 * in the originate field. Check has to come before ToUtc, which converts whatever it is given,
 * even a zero timestamp.
 */
#include "engine/platform/NtpPacket.h"

#include <fmt/format.h>

namespace zv {
namespace {

constexpr std::size_t kOriginateOffset = 24;
constexpr std::size_t kTransmitOffset = 40;
constexpr std::uint8_t kClientVersion3 = 0x1B;  // leap 0, version 3, mode 3
constexpr int kModeServer = 4;
constexpr int kLeapUnsynchronised = 3;
constexpr int kMaxStratum = 15;
constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;

// Network byte order, highest byte first. The bytes are widened to unsigned before the shift,
// because a plain int could overflow at 24 bits.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutBe32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// Needs eight bytes from the offset on and does not test for them. Check's length test covers
// this: the transmit field ends at 40 + 8 = 48.
NtpTimestamp ReadTimestamp(std::span<const std::uint8_t> packet, std::size_t offset) {
    return {Be32(packet.data() + offset), Be32(packet.data() + offset + 4)};
}

NtpReplyCheck Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::array<std::uint8_t, NtpPacket::kSize> NtpPacket::Request(NtpTimestamp nonce) {
    std::array<std::uint8_t, kSize> packet{};
    packet[0] = kClientVersion3;
    PutBe32(packet.data() + kTransmitOffset, nonce.seconds);
    PutBe32(packet.data() + kTransmitOffset + 4, nonce.fraction);
    return packet;
}

NtpReplyCheck NtpPacket::Check(std::span<const std::uint8_t> reply, NtpTimestamp nonce) {
    if (reply.size() < kSize) return Refused(fmt::format("ответ короче {} байт ({})", kSize, reply.size()));
    // The first byte packs three fields: 0x24 is leap 0, version 4, mode 4, which passes the tests
    // on all three.
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 0x07;
    const int mode = reply[0] & 0x07;
    const int stratum = reply[1];
    if (mode != kModeServer) return Refused(fmt::format("ответ не от сервера (режим {})", mode));
    if (version != 3 && version != 4) return Refused(fmt::format("неподдерживаемая версия {}", version));
    if (leap == kLeapUnsynchronised) return Refused("сервер не синхронизирован");
    if (stratum < 1 || stratum > kMaxStratum) return Refused(fmt::format("недопустимый стратум {}", stratum));
    const NtpTimestamp transmit = ReadTimestamp(reply, kTransmitOffset);
    if (transmit.IsZero()) return Refused("пустое время отправки");
    if (ReadTimestamp(reply, kOriginateOffset) != nonce) return Refused("ответ не на наш запрос");
    return {transmit, {}};
}

DateTime NtpPacket::ToUtc(NtpTimestamp timestamp) {
    std::int64_t seconds = timestamp.seconds;
    // A seconds value of 0 becomes 4294967296, which is 2036-02-07 06:28:16 UTC; 0x80000000 and
    // above stay in the era that began in 1900.
    if ((timestamp.seconds & 0x8000'0000u) == 0) seconds += kEraSeconds;
    // A fraction of 0x80000000 gives 500 ms. The product stays below 2^42, and anything finer than
    // a millisecond is cut off.
    const std::int64_t milliseconds = seconds * 1000 + ((std::int64_t{timestamp.fraction} * 1000) >> 32);
    return DateTime(1900, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)
        .AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

}  // namespace zv

/*
 * Checks the time client at three levels: the bytes of a packet, the client's dealings with
 * servers, and the engine-wide source of network time. Answers come from UDP responders on the
 * loopback address, each with a handler that returns a reply or stays silent. AskOnce runs one
 * query to its end by letting the engine run frames until the task completes. The client's log
 * lines, which are in Russian, are part of what is tested, as they show which servers were asked
 * and why each was rejected.
 */
#include "engine/platform/NtpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/NetworkTime.h"
#include "tests/support/NtpReplies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zv {
namespace {

using test::LocalUdpResponder;
using Bytes = LocalUdpResponder::Bytes;

// The first number counts seconds from 1900 and the second is a fraction of 2^32, so 0x80000000 is
// half a second, the 500 ms below.
constexpr NtpTimestamp kServerTime{3'758'096'384u, 0x8000'0000u};  // 2019-02-02 11:39:44.5 UTC
const DateTime kServerUtc(2019, 2, 2, 11, 39, 44, 500, DateTimeKind::Utc);
// Long enough for a loaded machine to answer on loopback; a silent server costs this much.
constexpr int kTimeoutMs = 1000;

using test::PutTimestamp;

Bytes GoodReply(const Bytes& request) {
    return test::GoodNtpReply(request, kServerTime);
}

// Builds a handler that starts from a valid reply and lets spoil change it, so each case differs
// from a good answer in one respect. The function is captured by copy because the handler outlives
// this call.
LocalUdpResponder::Handler Answer(std::function<void(Bytes&)> spoil) {
    return [spoil](const Bytes& request) -> std::optional<Bytes> {
        Bytes reply = GoodReply(request);
        spoil(reply);
        return reply;
    };
}

NtpServer Local(const LocalUdpResponder& responder) {
    return {"127.0.0.1", responder.Port()};
}

std::optional<DateTime> AskOnce(Engine& engine, std::vector<NtpServer> servers) {
    // The client is a local variable, so the task has to finish in here; the loop below waits for
    // that.
    NtpClient client(std::move(servers));
    Task<std::optional<DateTime>> task = client.GetNetworkTimeAsync(kTimeoutMs);
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
}

TEST(NtpPacket, RequestIsAVersion3ClientPacketCarryingTheNonce) {
    const auto request = NtpPacket::Request({0x01020304u, 0xA0B0C0D0u});
    Bytes expected(48, 0);
    // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 for a client.
    expected[0] = 0x1B;
    // The nonce travels in the transmit timestamp at byte 40, which a server copies into the
    // originate field of its reply.
    PutTimestamp(expected, 40, {0x01020304u, 0xA0B0C0D0u});
    EXPECT_EQ(Bytes(request.begin(), request.end()), expected);
}

TEST(NtpPacket, TimestampsBecomeUniversalTimeInEitherEra) {
    const struct {
        NtpTimestamp timestamp;
        DateTime utc;
    } cases[] = {
        {{3'758'096'384u, 0}, DateTime(2019, 2, 2, 11, 39, 44, 0, DateTimeKind::Utc)},
        {{3'758'096'384u, 2'147'483'648u}, DateTime(2019, 2, 2, 11, 39, 44, 500, DateTimeKind::Utc)},
        {{3'758'096'384u, 4'294'967'295u}, DateTime(2019, 2, 2, 11, 39, 44, 999, DateTimeKind::Utc)},
        {{0x8000'0000u, 0}, DateTime(1968, 1, 20, 3, 14, 8, 0, DateTimeKind::Utc)},
        // Below 2^31: the era after the 2036 rollover.
        {{0, 0}, DateTime(2036, 2, 7, 6, 28, 16, 0, DateTimeKind::Utc)},
        {{0x7FFF'FFFFu, 0}, DateTime(2104, 2, 26, 9, 42, 23, 0, DateTimeKind::Utc)},
    };
    // The largest fraction must give 999 ms and not round up into the next second. Seconds with
    // the top bit set count from 1900; smaller ones have 2^32 added, so 0 is the rollover in 2036.
    for (const auto& c : cases) {
        const DateTime utc = NtpPacket::ToUtc(c.timestamp);
        EXPECT_EQ(utc.ToRoundTripString(), c.utc.ToRoundTripString()) << c.timestamp.seconds;
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    }
}

TEST(NtpClient, OnlyARealAnswerToOurRequestIsTrusted) {
    // Byte 0 packs the leap indicator, version and mode. 0x1C is version 3 in mode 4, a server,
    // while 0x14 is version 2 and 0xE4 has leap indicator 3, meaning unsynchronised. Byte 1 is the
    // stratum, of which 0 and 16 are refused. Bytes 24 to 31 are the originate timestamp, which
    // must equal the nonce, and bytes 40 to 47 the transmit time. A reply may be longer than 48
    // bytes but not shorter.
    const struct {
        const char* name;
        std::function<void(Bytes&)> spoil;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {"version 4 server", [](Bytes&) {}, nullptr},
        {"version 3 server", [](Bytes& r) { r[0] = 0x1C; }, nullptr},
        {"longer reply with a MAC", [](Bytes& r) { r.resize(68, 0x5A); }, nullptr},
        {"short", [](Bytes& r) { r.resize(47); }, "ответ короче 48 байт (47)"},
        {"empty", [](Bytes& r) { r.clear(); }, "ответ короче 48 байт (0)"},
        {"client mode", [](Bytes& r) { r[0] = 0x23; }, "ответ не от сервера (режим 3)"},
        {"broadcast mode", [](Bytes& r) { r[0] = 0x25; }, "ответ не от сервера (режим 5)"},
        {"version 2", [](Bytes& r) { r[0] = 0x14; }, "неподдерживаемая версия 2"},
        {"unsynchronised", [](Bytes& r) { r[0] = 0xE4; }, "сервер не синхронизирован"},
        {"kiss of death", [](Bytes& r) { r[1] = 0; }, "недопустимый стратум 0"},
        {"stratum 16", [](Bytes& r) { r[1] = 16; }, "недопустимый стратум 16"},
        {"zero transmit", [](Bytes& r) { std::fill(r.begin() + 40, r.end(), 0); }, "пустое время отправки"},
        {"wrong originate", [](Bytes& r) { r[31] ^= 1; }, "ответ не на наш запрос"},
        {"zero originate", [](Bytes& r) { std::fill(r.begin() + 24, r.begin() + 32, 0); },
         "ответ не на наш запрос"},
    };
    Engine engine(EngineConfig{.seed = 7});
    for (const auto& c : cases) {
        LocalUdpResponder responder(Answer(c.spoil));
        const std::string name = Local(responder).Name();
        // A new capture for each case, so a message from an earlier case cannot satisfy a later
        // check.
        LogCapture log;
        const std::optional<DateTime> time = AskOnce(engine, {Local(responder)});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Запрос времени на сервер: " + name)) << c.name;
        if (c.error == nullptr) {
            ASSERT_TRUE(time.has_value()) << c.name;
            // The server's time is in UTC, but the client hands it out as local time.
            EXPECT_EQ(*time, kServerUtc.ToLocalTime()) << c.name;
            EXPECT_EQ(time->Kind(), DateTimeKind::Local) << c.name;
            EXPECT_FALSE(log.Contains(LogLevel::Error, "Ошибка")) << c.name;
        } else {
            EXPECT_FALSE(time.has_value()) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Error,
                                     "Ошибка при получении времени с NTP сервера " + name + ": " + c.error))
                << c.name;
        }
    }
}

TEST(NtpClient, EachRequestCarriesAFreshNonce) {
    std::vector<Bytes> seen;
    LocalUdpResponder responder([&seen](const Bytes& request) -> std::optional<Bytes> {
        // Keeps bytes 40 to 47 of the request, where the nonce is.
        seen.push_back(Bytes(request.begin() + 40, request.end()));
        return GoodReply(request);
    });
    Engine engine(EngineConfig{.seed = 7});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AskOnce(engine, {Local(responder)}).has_value());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    // The nonce must not be zero, or a reply with an empty originate field would match it.
    EXPECT_NE(seen[0], Bytes(8, 0));
}

TEST(NtpClient, ASilentServerTimesOutAndTheNextOneAnswers) {
    // Whichever server the shuffle puts first stays silent; the other answers.
    auto first = std::make_shared<std::atomic<bool>>(true);
    auto silentOnce = [first](const Bytes& request) -> std::optional<Bytes> {
        // The flag is shared by both responders and exchange returns true just once, so the first
        // request is dropped whichever server it reaches.
        if (first->exchange(false)) return std::nullopt;
        return GoodReply(request);
    };
    LocalUdpResponder a(silentOnce), b(silentOnce);
    Engine engine(EngineConfig{.seed = 3});
    LogCapture log;
    const std::optional<DateTime> time = AskOnce(engine, {Local(a), Local(b)});
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(*time, kServerUtc.ToLocalTime());
    // One request to the silent server and one to the other: the client moves on after a timeout
    // and does not ask the same server again.
    EXPECT_EQ(a.Requests() + b.Requests(), 2);
    EXPECT_EQ(log.Count("Запрос времени на сервер: "), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, fmt::format("нет ответа за {} мс", kTimeoutMs)));
}

TEST(NtpClient, WhenEveryServerFailsThereIsNoTimeAndEachFailureIsLogged) {
    LocalUdpResponder silent([](const Bytes&) { return std::nullopt; });
    LocalUdpResponder shortReply(Answer([](Bytes& r) { r.resize(40); }));
    // Flips one bit in the first byte of the originate timestamp, so the reply has the right form
    // but does not match the request.
    LocalUdpResponder spoofed(Answer([](Bytes& r) { r[24] ^= 0x80; }));
    Engine engine(EngineConfig{.seed = 11});
    LogCapture log;
    EXPECT_FALSE(AskOnce(engine, {Local(silent), Local(shortReply), Local(spoofed)}).has_value());
    EXPECT_EQ(log.Count("Запрос времени на сервер: "), 3u);
    // One error per server: a timeout, a reply of 40 bytes and a wrong nonce. A failure of any
    // kind leads on to the next server.
    EXPECT_EQ(log.Count("Ошибка при получении времени с NTP сервера "), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Не удалось получить время с любого сервера. Используется локальное время."));
}

TEST(NtpClient, EveryServerComesFirstEquallyOften) {
    Engine engine(EngineConfig{.seed = 99});
    // Only the host is given, since the shuffle is tested without sending anything.
    const std::vector<NtpServer> servers = {{"a"}, {"b"}, {"c"}};
    std::map<std::string, int> first;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<NtpServer> order = NtpClient::ShuffleServers(servers);
        ASSERT_EQ(order.size(), 3u);
        ++first[order.front().host];
    }
    EXPECT_EQ(servers.front().host, "a");  // the input is left as it was
    // 3000 shuffles put each of three servers first about 1000 times. The standard deviation is
    // near 26, so a margin of 100 is almost four of them.
    for (const char* host : {"a", "b", "c"}) EXPECT_NEAR(first[host], 1000, 100) << host;
}

// Being offline rules out only the default servers; an address given in the setting is used even
// then. Commas, spaces and tabs all separate entries. A bad entry is skipped without spoiling the
// rest, so "ok:65535" survives alone, while ports 0 and 65536 are out of range.
TEST(NtpSettings, ServersComeFromTheSettingElseDefaultsOnlyWhenOnline) {
    const struct {
        const char* setting;
        bool offline;
        std::vector<NtpServer> servers;
    } cases[] = {
        {nullptr, false, NtpSettings::DefaultServers()},
        {"", false, NtpSettings::DefaultServers()},
        {nullptr, true, {}},
        {"", true, {}},
        {"127.0.0.1:4123", true, {{"127.0.0.1", 4123}}},
        {" time.example.org, 10.0.0.1:9  ntp-1.example.net\t",
         false,
         {{"time.example.org"}, {"10.0.0.1", 9}, {"ntp-1.example.net"}}},
        // Skipped: IPv6 literals, bad ports, empty hosts, characters a host name cannot hold.
        {"[::1]:123,::1,host:0,host:65536,host:12x,:123,bad_host,-x,ok:65535", false, {{"ok", 65535}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NtpSettings::Servers(c.setting, c.offline), c.servers)
            << (c.setting ? c.setting : "(unset)");
    }
    EXPECT_EQ(NtpSettings::DefaultServers().size(), 3u);
}

TEST(NtpClient, WithNoServersNothingIsAskedAndNoTimeComes) {
    Engine engine(EngineConfig{.headless = true, .seed = 1});
    LogCapture log;
    // With an empty list the task still completes, without a value, so a caller that awaits it
    // does not hang.
    EXPECT_FALSE(AskOnce(engine, {}).has_value());
    EXPECT_FALSE(log.Contains("Запрос времени на сервер"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Не удалось получить время с любого сервера."));
}

// A time source without a network: it returns a fixed time and remembers the timeout it was given,
// so the test can see that the argument is passed on.
class FixedTime : public INetworkTimeSource {
public:
    Task<std::optional<DateTime>> GetNetworkTimeAsync(int timeoutMilliseconds) override {
        lastTimeout = timeoutMilliseconds;
        co_return DateTime(2025, 1, 1, 0, 30, 0, 0, DateTimeKind::Local);
    }
    int lastTimeout = 0;
};

TEST(NetworkTime, TheEngineAsksTheInstalledSourceElseItsOwnClient) {
    // With the variable set, the engine's own client could have servers even when headless, and
    // the check for an empty list would not hold.
    if (std::getenv("ZV_NTP_SERVERS") != nullptr) GTEST_SKIP() << "ZV_NTP_SERVERS is set";
    Engine engine(EngineConfig{.headless = true, .seed = 1});
    const auto* own = dynamic_cast<const NtpClient*>(NetworkTime::Get().Source());
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->timeServers().empty());  // headless: no packet leaves the machine

    // The test keeps its own shared pointer so that it can read lastTimeout after the source is
    // installed.
    auto fake = std::make_shared<FixedTime>();
    NetworkTime::Get().Install(fake);
    Task<std::optional<DateTime>> task = NetworkTime::Get().GetNetworkTimeAsync(5000);
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), DateTime(2025, 1, 1, 0, 30, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(fake->lastTimeout, 5000);
}

}  // namespace
}  // namespace zv

// Main-thread costs of the platform services the daily reward and the custom pictures lean on:
// the frame with a scheduled reminder beside one without, scheduling a reminder (its file is
// written off the main thread), checking an NTP reply, and refusing an oversized picture from its
// header beside decoding a small one.
#include "engine/core/Engine.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NtpPacket.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const zv::DateTime kNow(2025, 3, 10, 15, 40, 0, 0, zv::DateTimeKind::Local);

zv::Notification Reminder() {
    return {"Zorb Vimo",     "Братишь, можешь забрать свою ежедневную подачку",
            "icon_0",        "icon_1",
            kNow.AddDays(1), zv::TimeSpan::FromDays(1),
            "reward_channel"};
}

// An empty engine frame, with or without the notification service holding a reminder.
void BM_Frame(benchmark::State& state) {
    const zv::test::TempDir dir("bench-notifications-frame");
    {
        zv::Engine engine(zv::EngineConfig{.seed = 1, .now = kNow, .dataDir = dir.path()});
        if (state.range(0) != 0) {
            auto& n = engine.AddSystem<zv::LocalNotifications>(dir / "notifications.json",
                                                               zv::NotificationPermission::Granted);
            n.RegisterChannel({"reward_channel", "Reward Channel", "Daily reward push notification"});
            n.Schedule(Reminder());
        }
        for (auto _ : state) engine.Tick(1.0 / 60.0);
    }
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->ArgName("reminder");

void BM_ReplaceReminder(benchmark::State& state) {
    const zv::test::TempDir dir("bench-notifications-schedule");
    {
        zv::Engine engine(zv::EngineConfig{.seed = 1, .now = kNow, .dataDir = dir.path()});
        auto& n = engine.AddSystem<zv::LocalNotifications>(dir / "notifications.json",
                                                           zv::NotificationPermission::Granted);
        n.RegisterChannel({"reward_channel", "Reward Channel", "Daily reward push notification"});
        for (auto _ : state) {
            n.CancelAllScheduled();
            n.Schedule(Reminder());
            engine.Tasks().RunContinuations();
        }
    }
}
BENCHMARK(BM_ReplaceReminder)->Unit(benchmark::kMicrosecond);

void BM_NtpReply(benchmark::State& state) {
    const zv::NtpTimestamp nonce{0x12345678u, 0x9ABCDEF0u};
    std::vector<std::uint8_t> reply(48, 0);
    reply[0] = 0x24;
    reply[1] = 2;
    const auto request = zv::NtpPacket::Request(nonce);
    std::copy(request.begin() + 40, request.end(), reply.begin() + 24);
    reply[40] = 0xE0;
    for (auto _ : state) {
        const zv::NtpReplyCheck check = zv::NtpPacket::Check(reply, nonce);
        benchmark::DoNotOptimize(zv::NtpPacket::ToUtc(*check.transmit));
    }
}
BENCHMARK(BM_NtpReply);

// Refusing a picture that claims 4097 × 4097 pixels costs a header read; decoding even a small one
// costs far more.
void BM_PictureGate(benchmark::State& state) {
    std::vector<std::uint8_t> png = zv::ImageCodec::EncodePng(*zv::Texture::Create(256, 256));
    if (state.range(0) == 0) {
        for (auto _ : state) benchmark::DoNotOptimize(zv::ImageCodec::ReadHeader(png));
    } else {
        for (auto _ : state) benchmark::DoNotOptimize(zv::ImageCodec::Decode(png));
    }
}
BENCHMARK(BM_PictureGate)->Arg(0)->Arg(1)->ArgName("decode")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The window loop's pace: vsync where it holds, else a sleep to the target frame rate, and never
// more than two frames left waiting for the GPU. Time and fences are stand-ins, so nothing here
// depends on the machine's speed.
#include "engine/render/FramePacer.h"
#include "engine/render/FrameFences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

namespace zv {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// A clock that moves only when told to (or when the pacer sleeps).
struct FakeTime {
    Clock::time_point now{};
    std::vector<Clock::duration> frames;  // from one BeginFrame to the next
    FramePacer::TimeSource Source() {
        return {.now = [this] { return now; },
                .sleepUntil = [this](Clock::time_point t) { now = std::max(now, t); }};
    }
};

struct PacingCase {
    const char* name;
    PacingSettings settings;
    Clock::duration work;      // what each frame takes before EndFrame, present included
    Clock::duration expected;  // the steady length of a frame
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

class PacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(PacingTest, FramesSettleAtTheirPace) {
    const PacingCase& c = GetParam();
    FakeTime time;
    FramePacer pacer(time.Source());
    Clock::time_point last = time.now;
    for (int i = 0; i < 40; ++i) {
        pacer.BeginFrame();
        time.now += c.work;
        pacer.EndFrame(c.settings);
        if (i >= 30) {
            EXPECT_EQ(time.now - last, c.expected) << "frame " << i;
        }
        last = time.now;
    }
}

constexpr auto kSixtieth =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
constexpr auto kThirtieth =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));

INSTANTIATE_TEST_SUITE_P(
    Cases, PacingTest,
    ::testing::Values(
        // A driver that honours vsync blocks in the present: the pacer adds nothing.
        PacingCase{"HonouredVSync", {.vsync = true}, 16700us, 16700us},
        // The offscreen driver returns at once: after a few frames the pacer sleeps to 60 a second.
        PacingCase{"IgnoredVSync", {.vsync = true}, 100us, kSixtieth},
        PacingCase{"IgnoredVSyncAtATarget", {.vsync = true, .targetFrameRate = 30}, 100us, kThirtieth},
        PacingCase{"NoVSyncNoTarget", {.vsync = false}, 100us, kSixtieth},
        PacingCase{"NoVSyncATarget", {.vsync = false, .targetFrameRate = 30}, 2ms, kThirtieth},
        // A slow frame is not stretched further.
        PacingCase{"SlowFrame", {.vsync = false, .targetFrameRate = 60}, 40ms, 40ms}));

TEST(FramePacer, AFewQuickPresentsAtTheStartDoNotCountAsIgnoredVSync) {
    FakeTime time;
    FramePacer pacer(time.Source());
    for (int i = 0; i < 40; ++i) {
        pacer.BeginFrame();
        time.now +=
            i < FramePacer::kIgnoredVSyncFrames - 1 ? 100us : 16700us;  // the queue fills, then blocks
        pacer.EndFrame({.vsync = true});
    }
    EXPECT_FALSE(pacer.vsyncIgnored());
}

// Fences that signal only when the test says the GPU has caught up.
struct FakeGpu {
    int made = 0;
    std::set<void*> live;
    std::vector<void*> waited;
    FrameFences::Api Api() {
        return {.fence =
                    [this] {
                        void* f = reinterpret_cast<void*>(static_cast<std::uintptr_t>(++made));
                        live.insert(f);
                        return f;
                    },
                .wait =
                    [this](void* f, std::uint64_t) {
                        waited.push_back(f);
                        return true;
                    },
                .remove = [this](void* f) { live.erase(f); }};
    }
};

TEST(FrameFences, AThirdQueuedFrameWaitsForTheOldestAndEveryFenceIsFreed) {
    FakeGpu gpu;
    {
        FrameFences fences(gpu.Api());
        for (int frame = 1; frame <= 10; ++frame) {
            fences.AfterPresent();
            EXPECT_LE(fences.InFlight(), FrameFences::kMostQueued);
        }
        ASSERT_EQ(gpu.waited.size(), 8u);
        for (size_t i = 0; i < gpu.waited.size(); ++i)
            EXPECT_EQ(gpu.waited[i],
                      reinterpret_cast<void*>(static_cast<std::uintptr_t>(i + 1)));  // oldest first
        EXPECT_EQ(gpu.live.size(), FrameFences::kMostQueued);
    }
    EXPECT_TRUE(gpu.live.empty());
}

}  // namespace
}  // namespace zv

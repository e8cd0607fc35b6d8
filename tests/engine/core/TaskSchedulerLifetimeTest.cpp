#include "engine/core/TaskScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace zv {
namespace {

// The workers finish their queue while the scheduler is destroyed; a job that hands its result to
// the main thread then must still find the queue alive (the sanitizer build catches it if not).
TEST(TaskSchedulerLifetime, JobsFinishingDuringDestructionCanStillPostToTheMainThread) {
    std::atomic<int> posted{0};
    auto tasks = std::make_unique<TaskScheduler>(1);
    tasks->MainThread().Post([] {});  // the queue holds storage of its own
    MainThreadQueue* queue = &tasks->MainThread();
    for (int i = 0; i < 3; ++i) {
        tasks->Workers().Submit([queue, &posted] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            for (int k = 0; k < 64; ++k) queue->Post([] {});
            ++posted;
        });
    }
    tasks.reset();
    EXPECT_EQ(posted.load(), 3);
}

}  // namespace
}  // namespace zv

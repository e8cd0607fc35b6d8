#include "engine/core/TaskScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace zv {
namespace {

// A worker job that is still running when the scheduler goes away posts to the main-thread queue;
// the queue must still exist then. The sanitizer build catches a post into the destroyed queue
// (its new storage is never freed).
TEST(TaskScheduler, JobRunningAtDestructionPostsToALiveQueue) {
    auto tasks = std::make_unique<TaskScheduler>(1);
    std::atomic<bool> started = false;
    MainThreadQueue* queue = &tasks->MainThread();
    tasks->Workers().Submit([&started, queue] {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        queue->Post([] {});
    });
    while (!started) std::this_thread::yield();
    tasks.reset();
    SUCCEED();
}

}  // namespace
}  // namespace zv

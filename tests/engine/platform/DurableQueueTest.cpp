/*
 * Checks that a queue kept in a database file holds its records in order, across reopening and a
 * crash, and within its capacity. Each test opens a queue on the same path in its own temporary
 * folder, pushes, flushes and reads back with Peek. Peek does not remove anything; a reader takes
 * records out by passing the last id it handled to RemoveThrough.
 */
#include "engine/platform/DurableQueue.h"

#include "engine/core/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zv {
namespace {

class DurableQueueTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "q.sqlite3"; }

    static std::vector<std::string> Payloads(const std::vector<DurableQueue::Record>& records) {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r.payload);
        return out;
    }

    test::TempDir dir_{"queue"};
};

TEST_F(DurableQueueTest, RecordsComeOutInOrderAndSurviveReopening) {
    {
        DurableQueue q(File(), 100);
        for (const char* p : {"a", "b", "c", "d"}) EXPECT_TRUE(q.Push(p));
        ASSERT_TRUE(q.Flush());
        const auto first = q.Peek(2);
        EXPECT_EQ(Payloads(first), (std::vector<std::string>{"a", "b"}));
        // Removes everything up to and including "b", the last record peeked, so "c" is next.
        ASSERT_TRUE(q.RemoveThrough(first.back().id));
        q.Push("e");  // committed by the destructor
    }
    DurableQueue q(File(), 100);
    EXPECT_EQ(q.Count(), 3u);
    const auto rest = q.Peek(10);
    EXPECT_EQ(Payloads(rest), (std::vector<std::string>{"c", "d", "e"}));
    // Ids keep rising across the reopening, which RemoveThrough depends on to cut at the right
    // place.
    EXPECT_LT(rest[0].id, rest[1].id);
}

TEST_F(DurableQueueTest, AFullQueueDropsTheOldestAndSaysSo) {
    LogCapture log;
    DurableQueue q(File(), 3);
    // Five pushes into room for three: "0" and "1" are dropped and "2" to "4" stay.
    for (int i = 0; i < 5; ++i) q.Push(std::to_string(i));
    ASSERT_TRUE(q.Flush());
    EXPECT_EQ(q.Count(), 3u);
    EXPECT_EQ(q.DroppedCount(), 2u);
    EXPECT_EQ(Payloads(q.Peek(10)), (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped the 2 oldest"));
}

// A process that ends without any destructor (a crash) keeps what Flush confirmed. The child is
// forked while this process has no other thread.
TEST_F(DurableQueueTest, FlushedRecordsSurviveACrash) {
    // The child leaves through _exit, which runs no destructors, so nothing but Flush can have
    // saved the records. Its exit code is 0 only if Flush reported success.
    EXPECT_EXIT(
        {
            auto* q = new DurableQueue(File(), 100);
            q->Push("kept-1");
            q->Push("kept-2");
            ::_exit(q->Flush() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    DurableQueue q(File(), 100);
    EXPECT_EQ(Payloads(q.Peek(10)), (std::vector<std::string>{"kept-1", "kept-2"}));
}

TEST_F(DurableQueueTest, AnUnusablePlaceRefusesRecords) {
    LogCapture log;
    std::filesystem::create_directories(File());  // a folder where the database should be
    DurableQueue q(File(), 10);
    // The constructor does not throw on a bad path. The queue stays closed, refuses pushes and
    // reads as empty.
    EXPECT_FALSE(q.IsOpen());
    EXPECT_FALSE(q.Push("x"));
    EXPECT_TRUE(q.Peek(10).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not available"));
}

}  // namespace
}  // namespace zv

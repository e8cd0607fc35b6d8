#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace zv {

// A first-in first-out queue of text records in an SQLite database, for work that must survive a
// crash or a restart (records waiting for an upload). Push never waits for the disk: a writer
// thread commits pushed records, one transaction per batch, and Flush waits for that. Peek and
// RemoveThrough use the database at once and are meant for worker threads. Beyond `capacity`
// records the oldest are dropped. Every operation may be called from any thread.
class DurableQueue {
public:
    struct Record {
        std::int64_t id;  // increases with every push, never reused
        std::string payload;
    };

    DurableQueue(std::filesystem::path file, std::size_t capacity);
    DurableQueue(const DurableQueue&) = delete;
    DurableQueue& operator=(const DurableQueue&) = delete;
    // Commits what was pushed, then closes.
    ~DurableQueue();

    // False when the database could not be opened (logged).
    bool IsOpen() const { return db_ != nullptr; }
    // Queues the record for the writer; false (the record is dropped) when the queue is not open.
    bool Push(std::string payload);
    // Waits until every record pushed so far has been written; true when none was ever refused.
    bool Flush();
    // The oldest committed records, at most maxRecords, oldest first.
    std::vector<Record> Peek(std::size_t maxRecords);
    // Removes the records up to and including `lastId`.
    bool RemoveThrough(std::int64_t lastId);
    // Committed records.
    std::size_t Count();
    // Records dropped because the queue was full, since it was opened.
    std::uint64_t DroppedCount();

    std::size_t Capacity() const { return capacity_; }

private:
    bool Open();
    std::size_t CountRows();
    bool Append(const std::vector<std::string>& batch);
    void Trim();
    void WriterLoop();

    std::filesystem::path file_;
    std::size_t capacity_;

    std::mutex dbMutex_;  // guards db_ use, count_ and dropped_
    sqlite3* db_ = nullptr;
    std::size_t count_ = 0;
    std::uint64_t dropped_ = 0;

    std::mutex pushMutex_;  // guards everything below
    std::condition_variable pushed_;
    std::condition_variable written_;
    std::vector<std::string> pending_;
    std::uint64_t pushedSeq_ = 0;
    std::uint64_t writtenSeq_ = 0;  // pushes committed or refused
    bool refused_ = false;          // some batch could not be committed
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace zv

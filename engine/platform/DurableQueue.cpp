/*
 * Stores text records in an SQLite table, written by a background thread. Push only adds to a list
 * in memory; the writer swaps the whole list out, commits it as one transaction, trims the table
 * to the capacity and then advances writtenSeq_, which Flush waits on. A consumer peeks, handles
 * the records and removes through the last id it got. The writer holds pushMutex_ and dbMutex_ in
 * turn, never together, so a slow disk does not hold up Push.
 */
#include "engine/platform/DurableQueue.h"

#include "engine/core/Log.h"

#include "engine/platform/Sqlite.h"
#include "engine/platform/SqliteStatement.h"

namespace zv {
namespace {

constexpr int kAttempts = 3;  // a busy or failing disk gets this many tries per batch

bool Run(sqlite3* db, const char* sql) {
    return ExecSql(db, sql, "DurableQueue");
}

}  // namespace

DurableQueue::DurableQueue(std::filesystem::path file, std::size_t capacity)
    : file_(std::move(file)), capacity_(capacity) {
    // Open can fail with a live connection, when the table cannot be created, so it is closed
    // here; closing a null handle does nothing. From then on a null db_ marks the queue as not
    // open.
    if (!Open()) {
        sqlite3_close(db_);
        db_ = nullptr;
        Log::Error("[DurableQueue] The queue at '{}' is not available", file_.string());
    }
    // Started even when opening failed: Push then refuses everything, the writer just sleeps, and
    // the destructor can join it in either case.
    writer_ = std::thread([this] { WriterLoop(); });
}

DurableQueue::~DurableQueue() {
    Flush();
    {
        // Set under the mutex, so the change cannot fall between the writer's test of its
        // condition and its going to sleep, which would leave join waiting forever.
        std::lock_guard lock(pushMutex_);
        stopping_ = true;
    }
    pushed_.notify_all();
    writer_.join();
    sqlite3_close(db_);
}

bool DurableQueue::Open() {
    db_ = OpenWalDatabase(file_, "DurableQueue");
    if (db_ == nullptr ||
        !Run(
            db_,
            "CREATE TABLE IF NOT EXISTS queue (id INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT NOT NULL)"))
        return false;
    // Records left by an earlier run count towards the capacity from the start.
    count_ = CountRows();
    return true;
}

std::size_t DurableQueue::CountRows() {
    SqliteStatement q(db_, "SELECT COUNT(*) FROM queue");
    if (!q || sqlite3_step(q.get()) != SQLITE_ROW) return 0;
    return static_cast<std::size_t>(sqlite3_column_int64(q.get(), 0));
}

bool DurableQueue::Push(std::string payload) {
    if (db_ == nullptr) return false;  // set before the writer starts, never changed after
    {
        std::lock_guard lock(pushMutex_);
        pending_.push_back(std::move(payload));
        ++pushedSeq_;
    }
    pushed_.notify_one();
    return true;
}

bool DurableQueue::Flush() {
    std::unique_lock lock(pushMutex_);
    // The target is fixed on entry: with 5 pushed and 3 written it waits for 5, and later pushes
    // do not prolong the wait.
    const std::uint64_t target = pushedSeq_;
    written_.wait(lock, [&] { return writtenSeq_ >= target; });
    // Nothing resets refused_, so after one lost batch every later Flush answers false.
    return !refused_;
}

std::vector<DurableQueue::Record> DurableQueue::Peek(std::size_t maxRecords) {
    std::vector<Record> records;
    std::lock_guard lock(dbMutex_);
    if (db_ == nullptr) return records;
    SqliteStatement q(db_, "SELECT id, payload FROM queue ORDER BY id LIMIT ?1");
    if (!q) return records;
    sqlite3_bind_int64(q.get(), 1, static_cast<sqlite3_int64>(maxRecords));
    while (sqlite3_step(q.get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 1));
        records.push_back({sqlite3_column_int64(q.get(), 0), text != nullptr ? text : ""});
    }
    return records;
}

bool DurableQueue::RemoveThrough(std::int64_t lastId) {
    std::lock_guard lock(dbMutex_);
    if (db_ == nullptr) return false;
    SqliteStatement q(db_, "DELETE FROM queue WHERE id <= ?1");
    if (!q) return false;
    sqlite3_bind_int64(q.get(), 1, lastId);
    if (sqlite3_step(q.get()) != SQLITE_DONE) {
        Log::Error("[DurableQueue] Removing records failed: {}", sqlite3_errmsg(db_));
        return false;
    }
    // Counted afresh because some of the ids up to lastId may already have been trimmed. Records
    // committed after the caller's Peek have higher ids and stay.
    count_ = CountRows();
    return true;
}

std::size_t DurableQueue::Count() {
    std::lock_guard lock(dbMutex_);
    return count_;
}

std::uint64_t DurableQueue::DroppedCount() {
    std::lock_guard lock(dbMutex_);
    return dropped_;
}

// Called with dbMutex_ held.
bool DurableQueue::Append(const std::vector<std::string>& batch) {
    // Takes the write lock at once, so a database busy with another writer fails here and not
    // halfway through the inserts.
    if (!Run(db_, "BEGIN IMMEDIATE")) return false;
    SqliteStatement insert(db_, "INSERT INTO queue (payload) VALUES (?1)");
    bool ok = static_cast<bool>(insert);
    for (size_t i = 0; ok && i < batch.size(); ++i) {
        // SQLite refuses to bind to a statement that has been stepped and not reset.
        sqlite3_reset(insert.get());
        // SQLITE_STATIC makes SQLite use the text in place without a copy; the batch outlives the
        // statement, so the pointer stays valid.
        sqlite3_bind_text(insert.get(), 1, batch[i].data(), static_cast<int>(batch[i].size()), SQLITE_STATIC);
        ok = sqlite3_step(insert.get()) == SQLITE_DONE;
    }
    if (ok && Run(db_, "COMMIT")) {
        count_ += batch.size();
        return true;
    }
    Log::Error("[DurableQueue] Writing {} records failed: {}", batch.size(), sqlite3_errmsg(db_));
    // Undoes the whole batch, so a retry by WriterLoop cannot store some of its records twice.
    Run(db_, "ROLLBACK");
    return false;
}

// Drops the oldest records beyond the capacity. Called with dbMutex_ held.
void DurableQueue::Trim() {
    if (count_ <= capacity_) return;
    // With capacity 100 and 103 rows, the 3 lowest ids go. If the deletion fails, the surplus
    // stays and is worked out again after the next batch.
    const std::size_t excess = count_ - capacity_;
    SqliteStatement q(db_, "DELETE FROM queue WHERE id IN (SELECT id FROM queue ORDER BY id LIMIT ?1)");
    if (!q) return;
    sqlite3_bind_int64(q.get(), 1, static_cast<sqlite3_int64>(excess));
    if (sqlite3_step(q.get()) != SQLITE_DONE) return;
    dropped_ += excess;
    count_ = CountRows();
    Log::Warning("[DurableQueue] The queue at '{}' is full ({} records): dropped the {} oldest",
                 file_.string(), capacity_, excess);
}

void DurableQueue::WriterLoop() {
    std::unique_lock lock(pushMutex_);
    for (;;) {
        pushed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // An empty list after the wait means stopping_ is set; records still pending are written
        // before the thread ends.
        if (pending_.empty()) return;
        std::vector<std::string> batch;
        batch.swap(pending_);
        // Only this thread changes writtenSeq_, so the number of the batch's last push can be
        // worked out before the lock is released.
        const std::uint64_t last = writtenSeq_ + batch.size();
        lock.unlock();
        bool ok = false;
        {
            std::lock_guard db(dbMutex_);
            for (int attempt = 0; !ok && attempt < kAttempts; ++attempt) ok = Append(batch);
            if (ok) Trim();
        }
        lock.lock();
        if (!ok) {
            refused_ = true;
            Log::Error("[DurableQueue] {} records could not be stored in '{}'", batch.size(), file_.string());
        }
        // Advanced for a refused batch too; otherwise Flush would wait forever for records that
        // will never be written.
        writtenSeq_ = last;
        written_.notify_all();
    }
}

}  // namespace zv

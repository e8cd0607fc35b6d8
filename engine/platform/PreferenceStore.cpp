/*
 * Keeps preferences in a map that answers reads at once, while a writer thread stores the changes
 * in a SQLite file. The constructor reads the file before that thread starts; afterwards the
 * connection belongs to the writer until it is joined. Set and the deletes change the map and
 * queue an operation; WriterLoop takes the whole queue, commits it in one transaction and puts it
 * back when that fails. The mutex covers the queue, its counters and the wake-up flags but not the
 * map, so a setter must not run beside other map calls on another thread.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SqliteStatement.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace zv {
namespace {

// These numbers are stored in the type column; changing one would make existing rows load as
// another type or be skipped.
enum ValueType { kInt = 0, kFloat = 1, kText = 2 };

constexpr auto kFirstRetry = std::chrono::milliseconds(500);
constexpr auto kLongestRetry = std::chrono::seconds(30);
constexpr int kMostSkippedRowsLogged = 20;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// One row as the store keeps it, or why it cannot be taken.
bool ReadValue(sqlite3_stmt* row, std::variant<int, float, std::string>& value, std::string& problem) {
    // Asked before any value is read, since SQLite leaves the reported type undefined once a
    // column has been converted.
    const int storage = sqlite3_column_type(row, 2);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        problem = "a type that is not a number";
        return false;
    }
    switch (sqlite3_column_int64(row, 1)) {
        case kInt: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // SQLite integers have 64 bits: a stored 3000000000 is refused here, where the cast
            // below would change its value.
            if (storage != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max()) {
                problem = "an int that is not a 32-bit integer";
                return false;
            }
            value = static_cast<int>(v);
            return true;
        }
        case kFloat:
            // A whole number is accepted too: 2 stored as an integer loads as 2.0.
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) {
                problem = "a float that is not a number";
                return false;
            }
            value = static_cast<float>(sqlite3_column_double(row, 2));
            return true;
        case kText:
            if (storage != SQLITE_TEXT) {
                problem = "a text that is not text";
                return false;
            }
            // The length comes from SQLite, so text with zero bytes inside it is kept whole.
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                static_cast<size_t>(sqlite3_column_bytes(row, 2)));
            return true;
        default:
            problem = "an unknown type " + std::to_string(sqlite3_column_int64(row, 1));
            return false;
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    OpenAtStart();
    // Started last, because OpenAtStart uses the map and the connection without the lock.
    writer_ = std::thread([this] { WriterLoop(); });
}

PreferenceStore::~PreferenceStore() {
    // Flush makes the last attempt while the writer is still running, and blocks until that
    // attempt ends. Only after the join may the connection be closed, because the writer uses it
    // without the lock.
    if (!Flush()) {
        std::lock_guard lock(mutex_);
        Log::Error("[PreferenceStore] {} changes could not be written to '{}' and are lost", pending_.size(),
                   file_.string());
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    Close();
}

// ---- opening ----

void PreferenceStore::OpenAtStart() {
    SqliteError error;
    if (OpenOrReplaceDamaged(error)) return;
    if (error.IsDamage()) {
        // Damaged and it could not be moved aside: nothing in it can be read, so nothing to keep.
        fileValuesKnown_ = true;
        Log::Error("[PreferenceStore] No preferences can be stored in '{}' for now; they are kept in memory",
                   file_.string());
        return;
    }
    Log::Error(
        "[PreferenceStore] '{}' cannot be opened for writing ({}); the file is kept as it is and "
        "changes wait until it can be written",
        file_.string(), error.message);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        fileValuesKnown_ = true;  // there is nothing to read
    } else if (ReadWithoutWriting(error)) {
        Log::Info("[PreferenceStore] '{}' was read without writing", file_.string());
    } else {
        Log::Error(
            "[PreferenceStore] '{}' cannot be read either ({}); defaults are used, and the keys it holds "
            "stay as they are when it opens",
            file_.string(), error.message);
    }
}

bool PreferenceStore::ReadWithoutWriting(SqliteError& error) {
    for (const SqliteAccess access : {SqliteAccess::ReadOnly, SqliteAccess::Immutable}) {
        sqlite3* db = OpenDatabase(file_, access, error);
        // LoadValues changes the map only when it succeeds, so a failed first access leaves
        // nothing behind for the second.
        const bool ok = db != nullptr && LoadValues(db, error);
        sqlite3_close(db);
        if (ok) {
            fileValuesKnown_ = true;
            return true;
        }
    }
    return false;
}

// Opens read-write with the table in place and the file's integrity checked.
bool PreferenceStore::OpenWritable(SqliteError& error) {
    db_ = OpenDatabase(file_, SqliteAccess::ReadWrite, error);
    if (db_ != nullptr && ExecSql(db_, kSchema, error) && CheckIntegrity(db_, error)) return true;
    // Leaves db_ null, which EnsureWritable takes as "not open yet".
    Close();
    return false;
}

// Opens the file, loading its values when they are not known yet; a damaged file is moved aside
// and a new one started in its place.
bool PreferenceStore::OpenOrReplaceDamaged(SqliteError& error) {
    // Values are loaded only while they are unknown, so reopening the file later cannot replace
    // what was changed in memory since.
    if (OpenWritable(error) && (fileValuesKnown_ || LoadValues(db_, error))) {
        fileValuesKnown_ = true;
        return true;
    }
    Close();
    // Any error other than damage ends here with the file left in its place. The connection is
    // already closed, as some systems refuse to rename an open file.
    if (!error.IsDamage() || !MoveDamagedAside(error)) return false;
    fileValuesKnown_ = true;
    return OpenWritable(error);
}

bool PreferenceStore::MoveDamagedAside(const SqliteError& why) {
    const std::filesystem::path aside = FileSystem::DamagedName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Error("[PreferenceStore] '{}' is damaged ({}) and could not be moved aside: {}", file_.string(),
                   why.message, ec.message());
        return false;
    }
    // Its journal files belong to it; a new store must not pick them up.
    for (const char* extra : {"-wal", "-shm"}) {
        // `+=` lengthens the name itself, where `/=` would add a path component: prefs.db becomes
        // prefs.db-wal.
        std::filesystem::path from = file_, to = aside;
        from += extra;
        to += extra;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    Log::Error("[PreferenceStore] '{}' is damaged ({}); it was kept as '{}' and a new store started",
               file_.string(), why.message, aside.string());
    return true;
}

bool PreferenceStore::LoadValues(sqlite3* db, SqliteError& error) {
    SqliteStatement s(db, "SELECT key, type, value FROM prefs");
    // Rows gather in a local map that replaces values_ only after SQLITE_DONE, so a read error
    // halfway leaves values_ as it was.
    std::map<std::string, Value, std::less<>> values;
    int rc = s ? SQLITE_ROW : sqlite3_errcode(db);
    int skipped = 0;
    while (s && (rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        Value value;
        std::string problem = key == nullptr ? "it has no key" : "";
        // A bad row costs only its own key, which then answers with the caller's default; loading
        // does not remove the row from the file.
        if (key != nullptr && ReadValue(s.get(), value, problem)) {
            values[key] = std::move(value);
            continue;
        }
        if (++skipped <= kMostSkippedRowsLogged)
            Log::Error("[PreferenceStore] A row of '{}' was skipped: {}{}", file_.string(),
                       key != nullptr ? std::string("key \"") + key + "\" holds " : std::string(), problem);
    }
    if (skipped > kMostSkippedRowsLogged)
        Log::Error("[PreferenceStore] {} rows of '{}' were skipped in all", skipped, file_.string());
    if (rc != SQLITE_DONE) {
        error.code = rc;
        error.message = sqlite3_errmsg(db);
        return false;
    }
    values_ = std::move(values);
    return true;
}

void PreferenceStore::Close() {
    // SQLite ignores a null connection, so clearing the pointer makes a second Close harmless.
    sqlite3_close(db_);
    db_ = nullptr;
}

// Writer thread: opens the file for writing when it is not open yet.
bool PreferenceStore::EnsureWritable(SqliteError& error) {
    if (db_ != nullptr) return true;
    // With the flag set, OpenOrReplaceDamaged skips LoadValues, which would write the map from
    // this thread while the game reads it. A failure restores the flag, so the next attempt still
    // collects the keys to keep.
    const bool known = fileValuesKnown_;
    fileValuesKnown_ = true;  // the values in memory are not replaced now; the file's keys are kept instead
    if (!OpenOrReplaceDamaged(error)) {
        fileValuesKnown_ = known;
        return false;
    }
    // Happens at most once, as the flag stays true from here on. When a damaged file was just
    // replaced, the new table is empty and no key is kept.
    if (!known) {
        SqliteStatement keys(db_, "SELECT key FROM prefs WHERE key IS NOT NULL");
        while (keys && sqlite3_step(keys.get()) == SQLITE_ROW)
            keptKeys_.insert(reinterpret_cast<const char*>(sqlite3_column_text(keys.get(), 0)));
        Log::Info(
            "[PreferenceStore] '{}' opened; the {} keys it holds stay as they are for the rest of this run",
            file_.string(), keptKeys_.size());
    }
    return true;
}

// ---- values ----

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Types are not converted: a key set as an int makes GetFloat return its default.
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::Set(const std::string& key, Value value) {
    // The map gets a copy and the queue the original, so a read right after Set sees the new value
    // while the write is still waiting.
    values_[key] = value;
    Enqueue({Op::Kind::Set, key, std::move(value)});
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    // The 0 only fills the value field, which WriteBatch reads for Set alone.
    Enqueue({Op::Kind::Delete, key, 0});
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    Enqueue({Op::Kind::DeleteAll, {}, 0});
}

// ---- writing ----

void PreferenceStore::Enqueue(Op op) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(op));
        ++queuedSeq_;
    }
    // Wakes an idle writer. One that is pausing after a failure goes on pausing, since its
    // condition looks only at stopping and Flush.
    wake_.notify_one();
}

bool PreferenceStore::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queuedSeq_;
    // A writer waiting to retry tries again now rather than after its pause; the answer is that of
    // an attempt begun after this call, which takes every change made so far.
    const std::uint64_t attempt = attemptsStarted_ + 1;
    flushWanted_ = true;
    wake_.notify_all();
    committed_.wait(lock, [&] { return committedSeq_ >= target || attemptsFinished_ >= attempt; });
    return committedSeq_ >= target;
}

bool PreferenceStore::DeleteAllButKept(SqliteError& error) {
    if (keptKeys_.empty()) return ExecSql(db_, "DELETE FROM prefs", error);
    // Keys are collected first and deleted afterwards, so the deletes do not change the table
    // under a running SELECT. With a, b and c stored and a kept, b and c go.
    std::vector<std::string> doomed;
    SqliteStatement keys(db_, "SELECT key FROM prefs WHERE key IS NOT NULL");
    while (keys && sqlite3_step(keys.get()) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(keys.get(), 0));
        if (!keptKeys_.contains(key)) doomed.push_back(std::move(key));
    }
    SqliteStatement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : doomed) {
        sqlite3_reset(remove.get());
        // SQLite need not copy the text, because `doomed` holds it unchanged until the step is
        // done.
        sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(remove.get()) != SQLITE_DONE) {
            error.code = sqlite3_errcode(db_);
            error.message = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool PreferenceStore::Commit(const std::vector<Op>& batch, SqliteError& error) {
    if (!EnsureWritable(error) || !ExecSql(db_, "BEGIN", error)) return false;
    // One transaction holds the whole batch, so after a rollback none of it is in the file and it
    // can be run again from its start.
    if (WriteBatch(batch, error) && ExecSql(db_, "COMMIT", error)) return true;
    // Read before the ROLLBACK, which would replace the connection's last error.
    if (error.code == 0) {
        error.code = sqlite3_errcode(db_);
        error.message = sqlite3_errmsg(db_);
    }
    SqliteError ignored;
    ExecSql(db_, "ROLLBACK", ignored);
    // Opened again at the next attempt: a file that became read-only or was replaced is seen anew.
    Close();
    return false;
}

// The batch's statements, finalised on return: a connection with a statement left open would not
// close.
bool PreferenceStore::WriteBatch(const std::vector<Op>& batch, SqliteError& error) {
    SqliteStatement upsert(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    SqliteStatement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    bool ok = upsert && remove;
    // Queue order decides the outcome: Set a, DeleteAll, Set b leaves b but not a.
    for (size_t i = 0; ok && i < batch.size(); ++i) {
        const Op& op = batch[i];
        if (op.kind == Op::Kind::DeleteAll) {
            ok = DeleteAllButKept(error);
            continue;
        }
        // A change to a kept key is passed over and still counts as committed; it lasts in memory
        // for this run only.
        if (keptKeys_.contains(op.key)) continue;
        sqlite3_stmt* s = op.kind == Op::Kind::Set ? upsert.get() : remove.get();
        // A statement that has been stepped must be reset before it accepts new values.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_TRANSIENT);
        if (op.kind == Op::Kind::Set) {
            if (const int* iv = std::get_if<int>(&op.value)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int(s, 3, *iv);
            } else if (const float* fv = std::get_if<float>(&op.value)) {
                sqlite3_bind_int(s, 2, kFloat);
                sqlite3_bind_double(s, 3, static_cast<double>(*fv));
            } else {
                const std::string& text = std::get<std::string>(op.value);
                sqlite3_bind_int(s, 2, kText);
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (!ok && error.code == 0) {  // read while the failed statement still stands
        error.code = sqlite3_errcode(db_);
        error.message = sqlite3_errmsg(db_);
    }
    return ok;
}

void PreferenceStore::WriterLoop() {
    std::unique_lock lock(mutex_);
    auto retry = std::chrono::duration_cast<std::chrono::milliseconds>(kFirstRetry);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // An empty queue here means stopping; with changes still queued, one more attempt is made
        // before the thread ends.
        if (pending_.empty()) return;
        flushWanted_ = false;
        ++attemptsStarted_;
        std::vector<Op> batch;
        batch.swap(pending_);
        // With 10 operations committed and 3 in the batch this is 13. It holds because operations
        // commit in queue order and only this thread moves committedSeq_.
        const std::uint64_t last = committedSeq_ + batch.size();
        // The disk work runs unlocked, so Set does not wait for it; changes made meanwhile go into
        // the emptied queue.
        lock.unlock();
        SqliteError error;
        const bool ok = Commit(batch, error);
        // A failure is logged only when its message differs from the last one, so a long run of
        // equal retries gives one line.
        if (ok && !lastFailure_.empty()) {
            Log::Info("[PreferenceStore] Preferences are written to '{}' again", file_.string());
            lastFailure_.clear();
        } else if (!ok && error.message != lastFailure_) {
            Log::Error("[PreferenceStore] Writing preferences failed: {}; they are kept and tried again",
                       error.message);
            lastFailure_ = error.message;
        }
        lock.lock();
        // Failures count as well, otherwise Flush would wait for as long as the file cannot be
        // written.
        ++attemptsFinished_;
        if (ok) {
            committedSeq_ = last;
            retry = std::chrono::duration_cast<std::chrono::milliseconds>(kFirstRetry);
            committed_.notify_all();
            continue;
        }
        // Keep the changes for the next attempt, in front of newer ones; nothing is dropped.
        batch.insert(batch.end(), std::make_move_iterator(pending_.begin()),
                     std::make_move_iterator(pending_.end()));
        pending_.swap(batch);
        committed_.notify_all();
        // Stopping or a Flush ends the pause early. On stopping, the unwritten changes remain in
        // pending_ and the thread ends.
        if (wake_.wait_for(lock, retry, [this] { return stopping_ || flushWanted_; }) && stopping_) return;
        // The pauses run 0.5, 1, 2, 4, 8, 16 and then 30 seconds, as 32 is over the cap; a success
        // starts again at 0.5.
        retry = std::min<std::chrono::milliseconds>(retry * 2, kLongestRetry);
    }
}

}  // namespace zv

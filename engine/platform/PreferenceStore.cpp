#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"

#include "engine/platform/Sqlite.h"
#include "engine/platform/SqliteStatement.h"

#include <chrono>
#include <ctime>

namespace zv {
namespace {

enum ValueType { kInt = 0, kFloat = 1, kText = 2 };

bool Exec(sqlite3* db, const char* sql) {
    return ExecSql(db, sql, "PreferenceStore");
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!Open() || !Load()) {
        MoveDamagedAside();
        if (!Open() || !Load())
            Log::Error("[PreferenceStore] Preferences at '{}' are not available", file_.string());
    }
    writer_ = std::thread([this] { WriterLoop(); });
}

PreferenceStore::~PreferenceStore() {
    Flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    sqlite3_close(db_);
}

bool PreferenceStore::Open() {
    db_ = OpenWalDatabase(file_, "PreferenceStore");
    return db_ != nullptr && Exec(db_,
                                  "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type "
                                  "INTEGER NOT NULL, value)");
}

void PreferenceStore::MoveDamagedAside() {
    sqlite3_close(db_);
    db_ = nullptr;
    const std::string suffix = ".damaged-" + std::to_string(std::time(nullptr));
    for (const char* extra : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += extra;
        std::filesystem::path to = file_;
        to += suffix;
        to += extra;
        std::error_code ec;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    Log::Error("[PreferenceStore] '{}' could not be read; it was kept as '{}' and a new store started",
               file_.string(), file_.string() + suffix);
}

bool PreferenceStore::Load() {
    SqliteStatement s(db_, "SELECT key, type, value FROM prefs");
    if (!s) {
        Log::Error("[PreferenceStore] Could not read '{}': {}", file_.string(), sqlite3_errmsg(db_));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
        switch (sqlite3_column_int(s.get(), 1)) {
            case kInt:
                values_[key] = sqlite3_column_int(s.get(), 2);
                break;
            case kFloat:
                values_[key] = static_cast<float>(sqlite3_column_double(s.get(), 2));
                break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 2));
                values_[key] = std::string(text != nullptr ? text : "");
            }
        }
    }
    if (rc != SQLITE_DONE) {
        Log::Error("[PreferenceStore] Could not read '{}': {}", file_.string(), sqlite3_errmsg(db_));
        values_.clear();
        return false;
    }
    return true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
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
    values_[key] = value;
    Enqueue({Op::Kind::Set, key, std::move(value)});
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    Enqueue({Op::Kind::Delete, key, 0});
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    Enqueue({Op::Kind::DeleteAll, {}, 0});
}

void PreferenceStore::Enqueue(Op op) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(op));
        ++queuedSeq_;
    }
    wake_.notify_one();
}

bool PreferenceStore::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queuedSeq_;
    committed_.wait(lock, [&] { return committedSeq_ >= target || failedSeq_ >= target || db_ == nullptr; });
    return committedSeq_ >= target;
}

bool PreferenceStore::Commit(const std::vector<Op>& batch) {
    if (db_ == nullptr || !Exec(db_, "BEGIN")) return false;
    SqliteStatement upsert(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    SqliteStatement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    bool ok = upsert && remove;
    for (size_t i = 0; ok && i < batch.size(); ++i) {
        const Op& op = batch[i];
        if (op.kind == Op::Kind::DeleteAll) {
            ok = Exec(db_, "DELETE FROM prefs");
            continue;
        }
        sqlite3_stmt* s = op.kind == Op::Kind::Set ? upsert.get() : remove.get();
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
    if (ok && Exec(db_, "COMMIT")) return true;
    Log::Error("[PreferenceStore] Writing preferences failed: {}", sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
}

void PreferenceStore::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;
        std::vector<Op> batch;
        batch.swap(pending_);
        if (db_ == nullptr) {  // no database: the values live in memory only (logged at open)
            committed_.notify_all();
            continue;
        }
        const std::uint64_t last = committedSeq_ + batch.size();
        lock.unlock();
        const bool ok = Commit(batch);
        lock.lock();
        if (ok) {
            committedSeq_ = last;
        } else {
            // Keep the changes for the next attempt, in front of newer ones; nothing is dropped.
            batch.insert(batch.end(), std::make_move_iterator(pending_.begin()),
                         std::make_move_iterator(pending_.end()));
            pending_.swap(batch);
            failedSeq_ = queuedSeq_;
            committed_.notify_all();
            if (stopping_) return;
            committed_.wait_for(lock, std::chrono::milliseconds(500));
        }
        committed_.notify_all();
    }
}

}  // namespace zv

#pragma once

#include "engine/platform/Sqlite.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;

namespace zv {

// The key-value preference store: typed int / float / text values by case-sensitive key, in an
// SQLite database. Reads are served from memory; writes go behind, batched into one transaction
// each on a writer thread, so no frame waits for the disk. Flush() waits for the commit. WAL mode
// keeps the database whole if the process is killed at any moment.
//
// A file that SQLite calls damaged (not a database, corrupt, failing its integrity check) is kept
// aside as "<file>.damaged-<time>" and a new store starts. Any other trouble (a lock, a full disk,
// a read-only file or folder) keeps the file as it is: what can be read is read (read-only if need
// be), and changes wait in memory, retried with growing pauses, until it can be written. When the
// file could not be read at all, the keys it turns out to hold are left as they are for the rest
// of the run, so values the game never saw do not get overwritten by its defaults.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Commits what is pending (or says what could not be), then closes.
    ~PreferenceStore();

    // A key holds one type; reading it as another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Waits until every change made so far is committed; false when it could not be (the changes
    // stay queued and are tried again).
    bool Flush();
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Op {
        enum class Kind { Set, Delete, DeleteAll } kind;
        std::string key;
        Value value;
    };

    void Set(const std::string& key, Value value);
    void Enqueue(Op op);
    void OpenAtStart();
    bool ReadWithoutWriting(SqliteError& error);
    bool OpenWritable(SqliteError& error);
    bool OpenOrReplaceDamaged(SqliteError& error);
    bool MoveDamagedAside(const SqliteError& why);
    bool LoadValues(sqlite3* db, SqliteError& error);
    void Close();
    bool EnsureWritable(SqliteError& error);
    bool Commit(const std::vector<Op>& batch, SqliteError& error);
    bool WriteBatch(const std::vector<Op>& batch, SqliteError& error);
    bool DeleteAllButKept(SqliteError& error);
    void WriterLoop();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;  // main thread only

    // The constructor's, then the writer thread's only.
    sqlite3* db_ = nullptr;
    bool fileValuesKnown_ = false;    // the file's values were read, or there were none to read
    std::set<std::string> keptKeys_;  // keys of a file opened late, left as the file has them
    std::string lastFailure_;         // the last write failure logged, so it is logged once

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable committed_;
    std::vector<Op> pending_;
    std::uint64_t queuedSeq_ = 0;         // ops handed to the writer
    std::uint64_t committedSeq_ = 0;      // ops durable in the database
    std::uint64_t attemptsStarted_ = 0;   // commits the writer began
    std::uint64_t attemptsFinished_ = 0;  // and finished, well or not
    bool flushWanted_ = false;            // someone waits in Flush: retry without pausing
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace zv

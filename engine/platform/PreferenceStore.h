#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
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
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Commits what is pending, then closes.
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

    // Waits until every change made so far is committed; false when the database refused it.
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
    bool Open();
    void MoveDamagedAside();
    bool Load();
    bool Commit(const std::vector<Op>& batch);
    void WriterLoop();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;  // main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable committed_;
    std::vector<Op> pending_;
    std::uint64_t queuedSeq_ = 0;     // ops handed to the writer
    std::uint64_t committedSeq_ = 0;  // ops durable in the database
    std::uint64_t failedSeq_ = 0;     // last op of a batch that failed
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace zv

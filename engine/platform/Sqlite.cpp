#include "engine/platform/Sqlite.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace zv {

sqlite3* OpenWalDatabase(const std::filesystem::path& file, std::string_view owner) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Error("[{}] Could not open '{}': {}", owner, file.string(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    if (!ExecSql(db, "PRAGMA journal_mode=WAL", owner) || !ExecSql(db, "PRAGMA synchronous=NORMAL", owner)) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

bool ExecSql(sqlite3* db, const char* sql, std::string_view owner) {
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        Log::Error("[{}] '{}' failed: {}", owner, sql, message != nullptr ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return ok;
}

}  // namespace zv

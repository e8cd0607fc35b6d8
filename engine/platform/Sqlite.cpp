/*
 * Opens SQLite connections and runs SQL on them, turning failures into a code and message in an
 * SqliteError. The forms that take an owner call the ones that fill an error and log it, so a
 * caller chooses between handling a failure and having it reported. OpenDatabase() returns a
 * connection only when its whole setup succeeded, and the receiver has to close it.
 */
#include "engine/platform/Sqlite.h"

#include "engine/core/Log.h"
#include "engine/platform/SqliteStatement.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace zv {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// The message is the connection's latest error, so call this before any other call on `db` and
// before closing it; the copy outlives both.
void Fill(SqliteError& error, sqlite3* db, int code) {
    error.code = code;
    error.message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// A file name as an SQLite URI: the characters that URIs give a meaning are escaped.
std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // Left as it is, a '#' would end the path and swallow the "?immutable=1" added later;
        // "a#1.db" becomes "a%231.db".
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

bool SqliteError::IsDamage() const {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267 (0x10B),
    // and masking gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

sqlite3* OpenDatabase(const std::filesystem::path& file, SqliteAccess access, SqliteError& error) {
    // SQLite does not serialize calls on such a connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = file.string();
    if (access == SqliteAccess::ReadWrite) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else {
        flags |= SQLITE_OPEN_READONLY;
    }
    if (access == SqliteAccess::Immutable) {
        flags |= SQLITE_OPEN_URI;
        name = UriOf(file) + "?immutable=1";
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Fill(error, db, rc);
        // SQLite usually hands back a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A read-only connection keeps whatever journal the file has.
    if (access == SqliteAccess::ReadWrite && (!ExecSql(db, "PRAGMA journal_mode=WAL", error) ||
                                              !ExecSql(db, "PRAGMA synchronous=NORMAL", error))) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

sqlite3* OpenWalDatabase(const std::filesystem::path& file, std::string_view owner) {
    SqliteError error;
    sqlite3* db = OpenDatabase(file, SqliteAccess::ReadWrite, error);
    if (db == nullptr) Log::Error("[{}] Could not open '{}': {}", owner, file.string(), error.message);
    return db;
}

bool ExecSql(sqlite3* db, const char* sql, std::string_view owner) {
    SqliteError error;
    const bool ok = ExecSql(db, sql, error);
    if (!ok) Log::Error("[{}] '{}' failed: {}", owner, sql, error.message);
    return ok;
}

bool ExecSql(sqlite3* db, const char* sql, SqliteError& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error.code = rc;
        error.message = message != nullptr ? message : sqlite3_errmsg(db);
    }
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool CheckIntegrity(sqlite3* db, SqliteError& error) {
    SqliteStatement check(db, "PRAGMA integrity_check(1)");
    if (!check) {
        Fill(error, db, sqlite3_errcode(db));
        return false;
    }
    // Anything but a row means the check could not run; the error keeps its own code, so a lock is
    // not mistaken for damage.
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        Fill(error, db, rc);
        return false;
    }
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (answer != nullptr && std::string_view(answer) == "ok") return true;
    // A bad verdict arrives as an ordinary row without an error code, so the code is set here to
    // make IsDamage() true.
    error.code = SQLITE_CORRUPT;
    error.message = std::string("integrity check: ") + (answer != nullptr ? answer : "no answer");
    return false;
}

}  // namespace zv

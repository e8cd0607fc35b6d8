#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace zv {

// Why SQLite refused a file. Only "not a database" and "corrupt" mean the file itself is damaged;
// a lock, a full disk, a read-only file or folder and I/O errors leave a healthy file unusable for now.
struct SqliteError {
    int code = 0;  // SQLite's result code, 0 for none
    std::string message;

    bool IsDamage() const;
};

// How a file is opened: to read and write (created when missing, WAL journal with
// synchronous=NORMAL, whole after a kill at any moment), to read only, or to read only the main
// file as it stands, touching nothing beside it (for a folder where not even the WAL index can
// be made).
enum class SqliteAccess { ReadWrite, ReadOnly, Immutable };

// Opens `file` with a busy timeout; nullptr, with the reason in `error`, when SQLite refuses it.
sqlite3* OpenDatabase(const std::filesystem::path& file, SqliteAccess access, SqliteError& error);

// The engine's SQLite files (preference store, durable queues) all open the same way: folder
// created, read-write WAL (above). Returns nullptr, with the reason logged under `owner`'s name,
// when the file cannot be opened.
sqlite3* OpenWalDatabase(const std::filesystem::path& file, std::string_view owner);

// Runs SQL without results; a failure is logged under `owner`'s name.
bool ExecSql(sqlite3* db, const char* sql, std::string_view owner);
// Runs SQL without results; a failure fills `error` and logs nothing.
bool ExecSql(sqlite3* db, const char* sql, SqliteError& error);

// PRAGMA integrity_check: true when it answers "ok"; otherwise `error` says what it found.
bool CheckIntegrity(sqlite3* db, SqliteError& error);

}  // namespace zv

#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace zv {

// The engine's SQLite files (preference store, durable queues) all open the same way: folder
// created, WAL journal with synchronous=NORMAL (whole after a kill at any moment), a busy timeout.
// Returns nullptr, with the reason logged under `owner`'s name, when the file cannot be opened.
sqlite3* OpenWalDatabase(const std::filesystem::path& file, std::string_view owner);

// Runs SQL without results; a failure is logged under `owner`'s name.
bool ExecSql(sqlite3* db, const char* sql, std::string_view owner);

}  // namespace zv

/*
 * Prepares a statement on construction and finalizes it on destruction; copying is deleted because
 * two owners would finalize it twice. Test the object before using get(), which is null after a
 * failed prepare.
 */
#pragma once

#include <sqlite3.h>

namespace zv {

// A prepared statement, finalized on every path out.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(stmt_); }

    explicit operator bool() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

}  // namespace zv

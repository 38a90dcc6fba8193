// The registry's SQLite connection: one per process and root (registry.db in the root), in
// WAL mode with a busy timeout, so that several processes share the file. Every registry call
// is one transaction (BEGIN IMMEDIATE when it writes); a transaction that meets a lock held by
// another process is rolled back and run again, so no "database is locked" reaches a caller.
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Types.h"

namespace lk::registry {

// A failing SQLite call inside a transaction. It travels only up to Database::Run, which turns
// it into a Win32 error or a retry; it never leaves the module.
struct SqlError {
    int code;
};

using Bytes = std::span<const BYTE>;

// One prepared statement of the connection's cache, bound and stepped; reset when it goes.
class Query {
  public:
    template <class... Args>
    Query(sqlite3* db, const char* sql, const Args&... args)
        : idle_(IdleOf(sql)), stmt_(Prepare(db, sql, *idle_)) {
        int i = 0;
        (Bind(++i, args), ...);
    }
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // True while there is a row to read.
    bool Step();
    std::int64_t Int(int column) const;
    std::string_view Text(int column) const;
    Bytes Blob(int column) const;

  private:
    using Idle = std::vector<sqlite3_stmt*>;
    // The cache's idle statements of one SQL text, keyed by its address: statements are literals.
    static Idle* IdleOf(const char* sql);
    static sqlite3_stmt* Prepare(sqlite3* db, const char* sql, Idle& idle);
    void Bind(int i, std::int64_t v);
    void Bind(int i, std::string_view text);
    void Bind(int i, Bytes blob);
    void Bind(int i, const std::string& text) { Bind(i, std::string_view(text)); }

    Idle* idle_;  // where the statement goes back when the query ends
    sqlite3_stmt* stmt_;
};

class Database {
  public:
    // Runs op on the current root's database in one transaction under the process's registry
    // lock, committing when op returns ERROR_SUCCESS and rolling back otherwise. op may run more
    // than once (after a lock conflict), so it must only touch the database and its own
    // results. Returns op's result or the Win32 error for a database that failed. A Run inside
    // op joins op's transaction, so that a batch of registry calls (an import) commits as one.
    static LONG Run(bool write, const std::function<LONG(sqlite3*)>& op);

    // Makes every committed transaction durable (RegFlushKey); only for use inside op.
    static void SyncLog();

    // True inside op: a Run now joins the running transaction.
    static bool InTransaction();

    // Changes with every write to the database, by this process or another; only for use
    // inside op.
    static std::array<std::int64_t, 2> Version();

    // The root generation of the open connection; only for use inside op.
    static unsigned Generation();
};

}  // namespace lk::registry

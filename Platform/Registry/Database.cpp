#include "Platform/Registry/Database.h"

#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Root.h"
#include "Platform/Registry/Registry.h"

namespace lk::registry {
namespace {

// Marks a database as a registry of this layout (PRAGMA user_version).
constexpr int kSchemaVersion = 3;

// Keys form one tree below two hive roots: HKEY_LOCAL_MACHINE (id 1) and HKEY_USERS (id 2).
// `fold` is the name folded for lookup, `sort` its upper case as UTF-16BE, the order in which
// subkeys enumerate. Key ids are never reused, so a handle to a deleted key stays dead. A value's
// seq is its creation order; overwriting keeps it.
constexpr const char* kSchema = R"(
CREATE TABLE keys(id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL,
                  name TEXT NOT NULL, fold TEXT NOT NULL, sort BLOB NOT NULL);
CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold);
CREATE INDEX keys_in_order ON keys(parent, sort);
CREATE TABLE vals(seq INTEGER PRIMARY KEY, key INTEGER NOT NULL, name TEXT NOT NULL,
                  fold TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL);
CREATE UNIQUE INDEX vals_by_name ON vals(key, fold);
CREATE INDEX vals_in_order ON vals(key, seq);
INSERT INTO keys(id, parent, name, fold, sort) VALUES
  (1, 0, 'HKEY_LOCAL_MACHINE', 'hkey_local_machine', X''),
  (2, 0, 'HKEY_USERS', 'hkey_users', X'');
)";

// Version 2 adds what lets a tree replace skip the keys it copied before: `copies` holds the
// pairs of keys whose values were equal when a replace wrote them, and any later change to the
// values of either key (or its deletion) drops the pair. A value never moves to another key.
constexpr const char* kCopies = R"(
CREATE TABLE copies(dst INTEGER PRIMARY KEY, src INTEGER NOT NULL);
CREATE INDEX copies_by_source ON copies(src);
CREATE TRIGGER copies_on_insert AFTER INSERT ON vals BEGIN
  DELETE FROM copies WHERE dst = NEW.key OR src = NEW.key; END;
CREATE TRIGGER copies_on_update AFTER UPDATE OF name, type, data ON vals
  WHEN OLD.name IS NOT NEW.name OR OLD.type IS NOT NEW.type OR OLD.data IS NOT NEW.data BEGIN
  DELETE FROM copies WHERE dst = OLD.key OR src = OLD.key; END;
CREATE TRIGGER copies_on_delete AFTER DELETE ON vals BEGIN
  DELETE FROM copies WHERE dst = OLD.key OR src = OLD.key; END;
CREATE TRIGGER copies_on_key_delete AFTER DELETE ON keys BEGIN
  DELETE FROM copies WHERE dst = OLD.id OR src = OLD.id; END;
PRAGMA user_version = 2;
)";

// Version 3 adds what lets a tree merge write only what changed since the last merge of the
// same two trees: every key carries the epoch of its last change (a value of it written or
// deleted, a subkey added or deleted), `merges` holds for each pair of merged trees the epoch
// that began after their last merge, and each merge that wrote something starts a new epoch.
// Values in order also carry their contents, so that a tree is read from the index alone.
constexpr const char* kChanges = R"(
ALTER TABLE keys ADD COLUMN changed INTEGER NOT NULL DEFAULT 0;
CREATE INDEX keys_by_change ON keys(changed);
DROP INDEX vals_in_order;
CREATE INDEX vals_in_order ON vals(key, seq, name, type, data);
CREATE TABLE clock(epoch INTEGER NOT NULL);
INSERT INTO clock VALUES(1);
CREATE TABLE merges(dst INTEGER PRIMARY KEY, src INTEGER NOT NULL, epoch INTEGER NOT NULL);
CREATE TRIGGER changed_on_insert AFTER INSERT ON vals BEGIN
  UPDATE keys SET changed = (SELECT epoch FROM clock) WHERE id = NEW.key
    AND changed < (SELECT epoch FROM clock); END;
CREATE TRIGGER changed_on_update AFTER UPDATE OF name, type, data ON vals
  WHEN OLD.name IS NOT NEW.name OR OLD.type IS NOT NEW.type OR OLD.data IS NOT NEW.data BEGIN
  UPDATE keys SET changed = (SELECT epoch FROM clock) WHERE id = NEW.key
    AND changed < (SELECT epoch FROM clock); END;
CREATE TRIGGER changed_on_delete AFTER DELETE ON vals BEGIN
  UPDATE keys SET changed = (SELECT epoch FROM clock) WHERE id = OLD.key
    AND changed < (SELECT epoch FROM clock); END;
CREATE TRIGGER changed_on_key_insert AFTER INSERT ON keys BEGIN
  UPDATE keys SET changed = (SELECT epoch FROM clock) WHERE id IN (NEW.id, NEW.parent); END;
CREATE TRIGGER changed_on_key_delete AFTER DELETE ON keys BEGIN
  UPDATE keys SET changed = (SELECT epoch FROM clock) WHERE id = OLD.parent;
  DELETE FROM merges WHERE dst = OLD.id OR src = OLD.id; END;
PRAGMA user_version = 3;
)";

// How long one attempt waits for another process's lock, and how long all attempts may take
// before the call gives up with ERROR_BUSY.
constexpr int kBusyTimeoutMs = 2000;
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

std::recursive_mutex g_mutex;
thread_local int t_depth = 0;  // > 0 inside Run on this thread
sqlite3* g_db = nullptr;
unsigned g_generation = 0;
pid_t g_opener = 0;                                                  // the process that opened g_db
std::unordered_map<const char*, std::vector<sqlite3_stmt*>> g_idle;  // prepared statements not in use

void Check(int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw SqlError{rc};
}

void Exec(const char* sql) {
    Check(sqlite3_exec(g_db, sql, nullptr, nullptr, nullptr));
}

// A statement without results, from the cache (BEGIN and COMMIT on every call).
void Step(const char* sql) {
    Query(g_db, sql).Step();
}

bool IsBusy(int rc) {
    rc &= 0xFF;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

LONG Win32Error(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return ERROR_REGISTRY_CORRUPT;
        case SQLITE_FULL:
            return ERROR_DISK_FULL;
        case SQLITE_NOMEM:
            return ERROR_OUTOFMEMORY;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ERROR_BUSY;
        default:
            return ERROR_REGISTRY_IO_FAILED;
    }
}

void Close() {
    for (auto& [sql, idle] : g_idle) {
        for (sqlite3_stmt* stmt : idle)
            sqlite3_finalize(stmt);
        idle.clear();  // the lists stay: running queries hold their address
    }
    // The last connection to close folds the log into the database; this empties the log too.
    sqlite3_exec(g_db, "PRAGMA journal_size_limit=0", nullptr, nullptr, nullptr);
    sqlite3_close_v2(g_db);
    g_db = nullptr;
}

// Closes the connection when the process ends: the last connection to close folds the log into
// the database and empties it, so that the next process opens the file without reading the
// whole log to rebuild its index. (Defined after the connection's state, so it goes first.)
// A child forked from the process (that ends with exit rather than _exit) leaves the parent's
// connection alone: its locks are not the child's, and closing could remove the parent's log.
struct CloseAtExit {
    ~CloseAtExit() {
        std::lock_guard lock(g_mutex);
        if (g_db && g_opener == getpid())
            Close();
    }
} g_closeAtExit;

int SchemaVersion() {
    Query q(g_db, "PRAGMA user_version");
    return q.Step() ? static_cast<int>(q.Int(0)) : 0;
}

// Creates the layout in a new database, or checks that an existing one is a registry. A
// registry of this layout, the common case at every start, needs no write lock.
void PrepareSchema() {
    if (SchemaVersion() == kSchemaVersion)
        return;
    Exec("BEGIN IMMEDIATE");
    try {
        int tables = 0;
        const int version = SchemaVersion();
        {
            Query q(g_db, "SELECT count(*) FROM sqlite_schema");
            if (q.Step())
                tables = static_cast<int>(q.Int(0));
        }
        if (version == 0 && tables == 0)
            Exec(kSchema);
        else if (version < 1 || version > kSchemaVersion)
            throw SqlError{SQLITE_NOTADB};
        // A new registry, or an older one brought up to date.
        if (version < 2)
            Exec(kCopies);
        if (version < 3)
            Exec(kChanges);
        Exec("COMMIT");
    } catch (const SqlError&) {
        sqlite3_exec(g_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Opens the current root's database when none is open or the root has changed. The connection
// is used under g_mutex only, so SQLite's own locking of every call is left out.
void Open() {
    const unsigned generation = RootGeneration();
    if (g_db && g_generation == generation)
        return;
    if (g_db)
        Close();
    // SQLite keeps no count of its memory for us: the count takes a lock at every allocation.
    // (Set once, before SQLite's first use in the process; SQLite refuses it after.)
    [[maybe_unused]] static const int noMemoryCount = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const std::string path = RegistryPath().string();
    int rc = sqlite3_open_v2(path.c_str(), &g_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        Check(rc);
        sqlite3_extended_result_codes(g_db, 1);
        sqlite3_busy_timeout(g_db, kBusyTimeoutMs);
        // The log and its index stay when the last connection closes (the log emptied): made
        // anew at each start and removed at each end, they cost a short program more time
        // than all else it asks of the file system.
        int keepLog = 1;
        sqlite3_file_control(g_db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("PRAGMA cache_size=-16384");  // 16 MiB: a tree copy stays in memory
        PrepareSchema();
    } catch (const SqlError&) {
        Close();
        throw;
    }
    g_generation = generation;
    g_opener = getpid();
}

}  // namespace

Query::Idle* Query::IdleOf(const char* sql) {
    return &g_idle[sql];
}

sqlite3_stmt* Query::Prepare(sqlite3* db, const char* sql, Idle& idle) {
    if (!idle.empty()) {
        sqlite3_stmt* stmt = idle.back();
        idle.pop_back();
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr));
    return stmt;
}

Query::~Query() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    idle_->push_back(stmt_);
}

bool Query::Step() {
    const int rc = sqlite3_step(stmt_);
    Check(rc);
    return rc == SQLITE_ROW;
}

std::int64_t Query::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string_view Query::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string_view(text, sqlite3_column_bytes(stmt_, column)) : std::string_view();
}

Bytes Query::Blob(int column) const {
    const auto* blob = static_cast<const BYTE*>(sqlite3_column_blob(stmt_, column));
    return blob ? Bytes(blob, sqlite3_column_bytes(stmt_, column)) : Bytes();
}

void Query::Bind(int i, std::int64_t v) {
    Check(sqlite3_bind_int64(stmt_, i, v));
}

void Query::Bind(int i, std::string_view text) {
    Check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void Query::Bind(int i, Bytes blob) {
    // A zero-length blob, not NULL: the columns are NOT NULL.
    Check(sqlite3_bind_blob(stmt_, i, blob.empty() ? "" : static_cast<const void*>(blob.data()),
                            static_cast<int>(blob.size()), SQLITE_TRANSIENT));
}

LONG Database::Run(bool write, const std::function<LONG(sqlite3*)>& op) {
    std::lock_guard lock(g_mutex);
    if (t_depth > 0)
        return op(g_db);  // joins the running transaction; its SqlError goes to that one's retry
    struct Depth {
        Depth() { ++t_depth; }
        ~Depth() { --t_depth; }
    };
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    for (;;) {
        bool begun = false;
        try {
            Open();
            Step(write ? "BEGIN IMMEDIATE" : "BEGIN");
            begun = true;
            const LONG result = [&] {
                Depth inside;
                return op(g_db);
            }();
            Step(result == ERROR_SUCCESS ? "COMMIT" : "ROLLBACK");
            return result;
        } catch (const SqlError& e) {
            if (begun && g_db)
                sqlite3_exec(g_db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!IsBusy(e.code) || std::chrono::steady_clock::now() >= deadline)
                return Win32Error(e.code);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

// With synchronous=NORMAL a commit appends to the log (the WAL) without waiting for the disk,
// so a power loss may take the last transactions back (never half of one). Syncing the log
// makes every transaction committed so far, by any process, survive a crash or power loss:
// recovery replays them from the log. The log goes into the database file by SQLite's own
// checkpoints, which need not happen here.
void Database::SyncLog() {
    sqlite3_file* log = nullptr;
    Check(sqlite3_file_control(g_db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
    if (log && log->pMethods)
        Check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
}

std::array<std::int64_t, 2> Database::Version() {
    // data_version moves with other connections' commits, the change count with our own writes.
    Query q(g_db, "PRAGMA data_version");
    q.Step();
    return {q.Int(0), sqlite3_total_changes64(g_db)};
}

bool Database::InTransaction() {
    return t_depth > 0;
}

unsigned Database::Generation() {
    return g_generation;
}

}  // namespace lk::registry

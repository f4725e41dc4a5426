/*
 * Keeps named stores in one SQLite table, with a row for each store and key and the value as JSON
 * text. The constructor opens and checks the database, and if it is damaged carries the readable
 * rows over to a new file. open() loads a store on first request, and later changes stay in memory
 * until flushStore writes them in one transaction. Without a database m_db is null: stores still
 * work, but start empty and cannot be flushed. The prepared statements are shared by all stores,
 * so they are reset and bound again before each use.
 */
#include "platform/storage/StoreRegistry.h"

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace platform {

namespace {

// The primary key is what makes INSERT OR REPLACE overwrite an older value. The table also keeps
// SQLite's implicit rowid, which salvage walks by.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS kv ("
                               " store TEXT NOT NULL,"
                               " key TEXT NOT NULL,"
                               " value TEXT NOT NULL,"
                               " PRIMARY KEY (store, key))";

bool isDamage(int code) {
    // Extended result codes hold the primary code in their low byte: 779, a damaged index, gives
    // 11, which is SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string text(const unsigned char* p) {
    return p ? std::string(reinterpret_cast<const char*>(p)) : std::string();
}

// Runs one statement that takes no parameters; the result code, with the message logged on error.
int execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message can be null, for which the general text of the code stands in; otherwise
        // SQLite allocated it and it must be freed with sqlite3_free.
        Log::warning(std::string("store database: ") + sql + ": " +
                     (message ? message : sqlite3_errstr(rc)));
        sqlite3_free(message);
    }
    return rc;
}

// Binds text by copy: the value strings are temporaries of the caller.
bool bindText(sqlite3_stmt* st, int index, const std::string& value) {
    return sqlite3_bind_text(st, index, value.data(), static_cast<int>(value.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

} // namespace

StoreRegistry::StoreRegistry(std::filesystem::path directory, std::string fileName)
    : m_file(std::move(directory) / fileName) {
    Opened result = openDatabase();
    if (result == Opened::Damaged) {
        // Only a damaged file is moved aside; one we merely cannot open (permissions, a lock)
        // may be fine and must not be thrown away.
        closeDatabase();
        bool complete = true;
        // The order matters: salvage reads the file under its old name, moveAside then frees that
        // name, and the second openDatabase creates an empty database there.
        std::vector<Row> rows = salvage(complete);
        moveAside();
        result = openDatabase();
        if (result == Opened::Ok && !writeRows(rows))
            complete = false;
        Log::warning("store database: " + std::to_string(rows.size()) + " values kept from the " +
                     "damaged file" + (complete ? "" : "; the rest could not be read"));
        if (!complete)
            m_health = Health::PartlyLost;
    }
    if (result != Opened::Ok) {
        // SQLite can hand out a connection even when opening fails. Closing it also sets m_db to
        // null, which readStore and flushStore test.
        closeDatabase();
        m_health = Health::Unsaved;
        Log::error("store database " + m_file.string() +
                   " cannot be opened; progress is kept in memory only");
    }
}

// Reads what it can through its own read-only connection, apart from m_db. It clears complete when
// it cannot start or meets damage, and returns the rows gathered so far either way.
std::vector<StoreRegistry::Row> StoreRegistry::salvage(bool& complete) const {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    auto fail = [&] {
        complete = false;
        // The statement goes before its connection, which could not be closed otherwise; both
        // calls accept null.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    };
    if (sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail();
    // Walked by rowid, so that after a damaged page the walk can start again past it.
    if (sqlite3_prepare_v2(db,
                           "SELECT rowid, store, key, value FROM kv WHERE rowid >= ?1 "
                           "ORDER BY rowid",
                           -1, &st, nullptr) != SQLITE_OK)
        return fail();
    // Whether a walk from `from` can begin without meeting damage at once.
    auto readableFrom = [&](sqlite3_int64 from) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, from);
        int rc = sqlite3_step(st);
        // SQLITE_DONE counts as readable: no rows lie beyond that point, so the next walk ends
        // normally.
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    };
    constexpr sqlite3_int64 MAX_ROWID = std::numeric_limits<sqlite3_int64>::max();
    sqlite3_int64 from = 1;
    for (;;) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, from);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            sqlite3_int64 rowid = sqlite3_column_int64(st, 0);
            rows.push_back({text(sqlite3_column_text(st, 1)), text(sqlite3_column_text(st, 2)),
                            text(sqlite3_column_text(st, 3))});
            // rowid + 1 would overflow here. The break leaves rc at SQLITE_ROW, which is why the
            // test after the loop accepts that code too.
            if (rowid == MAX_ROWID)
                break;
            // Kept at the first rowid not yet read, so a restart does not collect a row twice.
            from = rowid + 1;
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            complete = false;
            // Past the damage: strides that double until a walk can begin, then halved back to
            // the first rowid that can be read, so no readable row after the damage is skipped.
            sqlite3_int64 bad = from, good = 0;
            // Say rowids 10 to 15 are unreadable and from is 10. The strides try 11, 13 and 17; 17
            // works, with bad at 13. Halving then tries 15, which fails, and 16, which works, so
            // the walk resumes at 16. The loop's two limits keep both the doubling and bad +
            // stride from overflowing.
            for (sqlite3_int64 stride = 1; stride <= (MAX_ROWID >> 1) && bad <= MAX_ROWID - stride;
                 stride *= 2) {
                if (readableFrom(bad + stride)) {
                    good = bad + stride;
                    break;
                }
                bad += stride;
            }
            // Zero can mean "none found" because bad starts at 1 or more, so a real hit is at
            // least 2. The rows already read are still returned.
            if (good == 0)
                break;
            while (good - bad > 1) {
                sqlite3_int64 mid = bad + (good - bad) / 2;
                (readableFrom(mid) ? good : bad) = mid;
            }
            from = good;
            continue;
        }
        break;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Needs the statements that a successful openDatabase prepares. The rows go in as one transaction,
// so a single failure leaves none of them in the new file. If the damaged file yielded the same
// store and key twice, the later row wins.
bool StoreRegistry::writeRows(const std::vector<Row>& rows) {
    if (rows.empty())
        return true;
    if (execute(m_db, "BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    for (const Row& row : rows) {
        sqlite3_reset(m_upsert);
        sqlite3_clear_bindings(m_upsert);
        bool bound = bindText(m_upsert, 1, row.store) && bindText(m_upsert, 2, row.key) &&
                     bindText(m_upsert, 3, row.value);
        if (!bound || sqlite3_step(m_upsert) != SQLITE_DONE) {
            Log::error("store database: a kept value cannot be written: " +
                       std::string(sqlite3_errmsg(m_db)));
            sqlite3_reset(m_upsert);
            execute(m_db, "ROLLBACK");
            return false;
        }
    }
    sqlite3_reset(m_upsert);
    return execute(m_db, "COMMIT") == SQLITE_OK;
}

StoreRegistry::~StoreRegistry() {
    // Flushed while the database is still open, so changes nobody flushed are written too.
    flushAll();
    closeDatabase();
}

// On failure m_db and some statements may be left set, so the caller has to call closeDatabase
// before trying again.
StoreRegistry::Opened StoreRegistry::openDatabase() {
    std::error_code ec;
    // An error here is not checked, because the open that follows then fails and reports it.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    int rc =
        sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::warning("store database " + m_file.string() + ": " + sqlite3_errstr(rc));
        return isDamage(rc) ? Opened::Damaged : Opened::Failed;
    }
    return prepareDatabase();
}

// SQLite reads little when it opens a file, so damage often shows up first in this step.
StoreRegistry::Opened StoreRegistry::prepareDatabase() {
    // quick_check reads every page, so a damaged file is found now and not in the middle of play.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW)
            verdict = text(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW || verdict != "ok") {
        Log::warning("store database " + m_file.string() + " failed its check: " +
                     (verdict.empty() ? std::string(sqlite3_errstr(rc)) : verdict));
        // A verdict other than "ok" describes damage. Without one the code decides: a locked
        // database gives SQLITE_BUSY and counts as Failed, so its file stays in place, while
        // SQLITE_NOTADB counts as Damaged.
        bool damaged = !verdict.empty() || isDamage(rc);
        return damaged ? Opened::Damaged : Opened::Failed;
    }
    // The table must exist before the statements are prepared, since SQLite resolves table and
    // column names at that point.
    if (int schema = execute(m_db, SCHEMA); schema != SQLITE_OK)
        return isDamage(schema) ? Opened::Damaged : Opened::Failed;
    bool prepared = sqlite3_prepare_v2(m_db, "SELECT key, value FROM kv WHERE store = ?1", -1,
                                       &m_select, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(
                        m_db, "INSERT OR REPLACE INTO kv (store, key, value) VALUES (?1, ?2, ?3)",
                        -1, &m_upsert, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(m_db, "DELETE FROM kv WHERE store = ?1 AND key = ?2", -1,
                                       &m_delete, nullptr) == SQLITE_OK;
    return prepared ? Opened::Ok : Opened::Failed;
}

// Statements are finalized first, because sqlite3_close refuses a connection that still has some.
// Setting the pointers to null makes a second call harmless, as when the destructor runs after a
// failed constructor open.
void StoreRegistry::closeDatabase() {
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    m_select = m_upsert = m_delete = nullptr;
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

// The connection must be closed before this runs. If the rename fails, the damaged file stays put,
// the next open meets it again and the registry ends up Unsaved.
void StoreRegistry::moveAside() {
    std::error_code ec;
    if (!std::filesystem::exists(m_file, ec))
        return;
    std::filesystem::path aside = m_file.string() + ".damaged";
    // Earlier damaged copies are kept: a name already taken moves on to ".damaged.2", then
    // ".damaged.3".
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = m_file.string() + ".damaged." + std::to_string(n);
    std::filesystem::rename(m_file, aside, ec);
    if (ec) {
        Log::error("store database " + m_file.string() + " cannot be moved aside: " + ec.message());
        return;
    }
    // A journal left beside the damaged file belongs to it, not to the new database.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // The suffix goes after the complete new name, as in ".damaged.2-wal", so SQLite can still
        // match the journal to its database.
        std::filesystem::path side = m_file.string() + suffix;
        if (std::filesystem::exists(side, ec))
            std::filesystem::rename(side, aside.string() + suffix, ec);
    }
    Log::warning("store database was damaged; moved to " + aside.string());
}

std::map<std::string, nlohmann::json, std::less<>>
StoreRegistry::readStore(const std::string& name) {
    std::map<std::string, nlohmann::json, std::less<>> values;
    if (!m_db)
        return values;
    sqlite3_reset(m_select);
    sqlite3_clear_bindings(m_select);
    bindText(m_select, 1, name);
    int rc;
    while ((rc = sqlite3_step(m_select)) == SQLITE_ROW) {
        std::string key = text(sqlite3_column_text(m_select, 0));
        auto value = JsonInput::parse(text(sqlite3_column_text(m_select, 1)));
        if (value.is_discarded()) {
            // Dropped from memory only; the row stays in the table until its key is set and
            // flushed.
            Log::warning("store " + name + ": value of \"" + key + "\" is not JSON; dropped");
            continue;
        }
        values.emplace(std::move(key), std::move(value));
    }
    // A failed read keeps the values found before the error.
    if (rc != SQLITE_DONE)
        Log::warning("store " + name + " could not be read whole: " + sqlite3_errmsg(m_db));
    // Ends the read, so the idle statement does not keep a lock on the database.
    sqlite3_reset(m_select);
    return values;
}

LocalStore& StoreRegistry::open(const std::string& name) {
    auto it = m_stores.find(name);
    // The table is read on the first request only. The map holds pointers, so references handed
    // out stay valid as more stores are added.
    if (it == m_stores.end())
        it = m_stores
                 .emplace(name, std::make_unique<LocalStore>(LocalStore::Key{}, *this, name,
                                                             readStore(name)))
                 .first;
    return *it->second;
}

bool StoreRegistry::flushAll() {
    bool ok = true;
    for (auto& [name, store] : m_stores)
        ok = store->flush() && ok;
    return ok;
}

// Writes the changed keys of one store, all or none. After setting "a" and removing "b", m_dirty
// holds both, and the transaction has one upsert and one delete.
bool StoreRegistry::flushStore(LocalStore& store) {
    if (store.m_dirty.empty())
        return true;
    if (!m_db) {
        Log::error("store " + store.m_name + " not written: no database");
        return false;
    }
    // Takes the write lock at the start, so another writer is met here and not halfway through the
    // keys.
    if (execute(m_db, "BEGIN IMMEDIATE") != SQLITE_OK)
        return false;
    bool ok = true;
    for (const std::string& key : store.m_dirty) {
        auto it = store.m_values.find(key);
        sqlite3_stmt* st = it == store.m_values.end() ? m_delete : m_upsert;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        // Both statements take the store as ?1 and the key as ?2; ?3 exists only in the upsert.
        ok = bindText(st, 1, store.m_name) && bindText(st, 2, key);
        if (ok && st == m_upsert) {
            // Invalid UTF-8 in a text is replaced rather than thrown on: a flush never throws.
            ok = bindText(
                st, 3, it->second.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        // A failed bind skips the step; the code merely has to differ from SQLITE_DONE to reach
        // the error branch.
        int rc = ok ? sqlite3_step(st) : SQLITE_MISUSE;
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            Log::error("store " + store.m_name + ": writing \"" + key +
                       "\" failed: " + sqlite3_errmsg(m_db));
            ok = false;
            break;
        }
    }
    if (ok && execute(m_db, "COMMIT") == SQLITE_OK) {
        // Cleared only once the commit has succeeded, so a failure leaves the keys marked.
        store.m_dirty.clear();
        return true;
    }
    // SQLite ends the transaction itself on some errors, such as a full disk. Autocommit is then
    // on again, and a ROLLBACK would only fail.
    if (!sqlite3_get_autocommit(m_db))
        execute(m_db, "ROLLBACK");
    Log::error("store " + store.m_name + " not written; changes kept for the next flush");
    return false;
}

} // namespace platform

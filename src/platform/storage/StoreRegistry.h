#pragma once

#include "platform/storage/LocalStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The one database file behind every named store, and the place that hands out the stores:
/// opening a name twice gives the same store. A damaged file is read row by row into a fresh
/// database, so only the rows on damaged pages are lost, and is then moved aside with a
/// ".damaged" suffix; when no database can be opened at all the stores still work, in memory,
/// and their flushes report failure. health() tells which of these happened.
class StoreRegistry {
public:
    static constexpr const char* DEFAULT_FILE = "stores.sqlite";

    enum class Health {
        Sound,      ///< every stored value was read and changes are saved
        PartlyLost, ///< the file was damaged: what could be read was kept, the rest is lost
        Unsaved,    ///< no database could be opened: nothing is read or saved this run
    };

    explicit StoreRegistry(std::filesystem::path directory, std::string fileName = DEFAULT_FILE);
    /// A clean shutdown writes whatever is still pending.
    ~StoreRegistry();
    StoreRegistry(const StoreRegistry&) = delete;
    StoreRegistry& operator=(const StoreRegistry&) = delete;

    LocalStore& open(const std::string& name);
    /// Flushes every store; false when any of them failed.
    bool flushAll();

    const std::filesystem::path& databaseFile() const { return m_file; }
    bool hasDatabase() const { return m_db != nullptr; }
    Health health() const { return m_health; }

private:
    friend class LocalStore;
    bool flushStore(LocalStore& store);
    enum class Opened { Ok, Damaged, Failed };
    Opened openDatabase();
    Opened prepareDatabase();
    void closeDatabase();
    void moveAside();
    struct Row {
        std::string store, key, value;
    };
    /// The rows of a damaged file that can still be read; `complete` is false when some could
    /// not be.
    std::vector<Row> salvage(bool& complete) const;
    bool writeRows(const std::vector<Row>& rows);
    std::map<std::string, nlohmann::json, std::less<>> readStore(const std::string& name);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> m_stores;
    Health m_health = Health::Sound;
};

} // namespace platform

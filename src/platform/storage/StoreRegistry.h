#pragma once

#include "platform/storage/LocalStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The one database file behind every named store, and the place that hands out the stores:
/// opening a name twice gives the same store. A file that is not a database (or a damaged one) is
/// moved aside with a ".damaged" suffix and a fresh database is started; when no database can be
/// opened at all the stores still work, in memory, and their flushes report failure.
class StoreRegistry {
public:
    static constexpr const char* DEFAULT_FILE = "stores.sqlite";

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

private:
    friend class LocalStore;
    bool flushStore(LocalStore& store);
    enum class Opened { Ok, Damaged, Failed };
    Opened openDatabase();
    Opened prepareDatabase();
    void closeDatabase();
    void moveAside();
    std::map<std::string, nlohmann::json, std::less<>> readStore(const std::string& name);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> m_stores;
};

} // namespace platform

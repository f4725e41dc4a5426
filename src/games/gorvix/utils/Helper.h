#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace platform {
class LocalStore;
class StoreRegistry;
} // namespace platform

namespace gorvix {

/// Keeps the last-level record in the main store on behalf of the game screen: a record still
/// holding -1 at the next start-up tells that the previous run ended inside a level. Static, like
/// the other run-wide helpers; init() binds it to the main store once at start-up.
class Helper {
public:
    static constexpr const char* LAST_LEVEL_DATA_KEY = "lastleveldata";

    Helper() = delete;

    /// Opens the main store "gorvix" of these stores.
    static void init(platform::StoreRegistry& stores);
    /// Forgets the store (tests).
    static void reset();

    /// The record, or nothing when there is none (or what is stored is not a record).
    static std::optional<nlohmann::json> LastLevelData();
    /// Stores the record and flushes; a failure of the store is ignored.
    static void setLastLevelData(const nlohmann::json& record);
    static void resetLastLevelData();

private:
    static platform::LocalStore* s_store;
};

} // namespace gorvix

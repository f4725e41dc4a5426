/*
 * Reads, writes and removes one record through a store pointer shared by all the static functions.
 * Until init() binds it, reads give nothing, removal does nothing and writes are dropped with a
 * warning.
 */
#include "games/gorvix/utils/Helper.h"

#include "games/gorvix/data/GameData.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreRegistry.h"

namespace gorvix {

platform::LocalStore* Helper::s_store = nullptr;

void Helper::init(platform::StoreRegistry& stores) {
    // Only the address is kept, so the opened store must outlive its use here.
    s_store = &stores.open(GameData::STORE_NAME);
}

void Helper::reset() {
    s_store = nullptr;
}

std::optional<nlohmann::json> Helper::LastLevelData() {
    if (!s_store)
        return std::nullopt;
    auto record = s_store->get(LAST_LEVEL_DATA_KEY);
    if (!record || !record->is_object())
        return std::nullopt;
    return record;
}

void Helper::setLastLevelData(const nlohmann::json& record) {
    if (!s_store) {
        platform::Log::warning("last-level record dropped: no main store");
        return;
    }
    s_store->set(LAST_LEVEL_DATA_KEY, record);
    // Flushed at once so that the record does not wait for an orderly shutdown.
    s_store->flush();
}

void Helper::resetLastLevelData() {
    if (!s_store)
        return;
    s_store->remove(LAST_LEVEL_DATA_KEY);
    s_store->flush();
}

} // namespace gorvix

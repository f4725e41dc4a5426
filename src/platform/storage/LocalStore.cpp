/*
 * Holds one store's values in memory and notes which keys changed, leaving the database work to
 * the registry.
 */
#include "platform/storage/LocalStore.h"

#include "platform/storage/StoreRegistry.h"

namespace platform {

LocalStore::LocalStore(Key, StoreRegistry& registry, std::string name,
                       std::map<std::string, nlohmann::json, std::less<>> values)
    : m_registry(registry), m_name(std::move(name)), m_values(std::move(values)) {}

bool LocalStore::has(const std::string& key) const {
    return m_values.contains(key);
}

std::optional<nlohmann::json> LocalStore::get(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    // The key is marked as changed even when the new value equals the old one.
    m_values[key] = std::move(value);
    m_dirty.insert(key);
}

bool LocalStore::remove(const std::string& key) {
    if (m_values.erase(key) == 0)
        return false;
    // The key is now in m_dirty but not in m_values, which is how the flush knows to delete its
    // row.
    m_dirty.insert(key);
    return true;
}

// The map is ordered, so the keys come out sorted.
std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto& [key, value] : m_values)
        out.push_back(key);
    return out;
}

bool LocalStore::flush() {
    return m_registry.flushStore(*this);
}

} // namespace platform

#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class StoreRegistry;

/// One named key-value store: the values live in memory and a flush writes the keys changed
/// since the last one. Every part of the game that opens the same name through the same registry
/// holds this same object, so they all see each other's changes at once.
class LocalStore {
public:
    /// Only the registry makes stores.
    class Key {
        friend class StoreRegistry;
        Key() = default;
    };
    LocalStore(Key, StoreRegistry& registry, std::string name,
               std::map<std::string, nlohmann::json, std::less<>> values);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return m_name; }
    /// True when the store holds any value (kept or not yet flushed).
    bool isPresent() const { return !m_values.empty(); }
    bool has(const std::string& key) const;
    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    /// False when there was no such key.
    bool remove(const std::string& key);
    std::vector<std::string> keys() const;

    /// Writes the changed keys in one transaction. False (and logged) when the database refused;
    /// the changes then stay pending for the next flush.
    bool flush();
    bool hasPendingChanges() const { return !m_dirty.empty(); }

private:
    friend class StoreRegistry;
    StoreRegistry& m_registry;
    std::string m_name;
    std::map<std::string, nlohmann::json, std::less<>> m_values;
    std::set<std::string, std::less<>> m_dirty;
};

} // namespace platform

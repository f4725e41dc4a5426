#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace platform {

/// Per-edition and per-machine values: the packaged defaults (assets/settings.default.json)
/// overlaid by the player's settings file. Keys are dotted paths ("window.width").
/// A missing or unreadable file (or a folder in its place) leaves the defaults; a value of the
/// wrong type or out of range reads as the caller's default.
class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : m_values(std::move(values)) {}

    /// Loads the defaults, then the user file over them. Problems are logged, never thrown.
    static Settings load(const std::filesystem::path& defaultsFile,
                         const std::filesystem::path& userFile);

    bool has(const std::string& key) const;
    const nlohmann::json* find(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    /// A number outside [lo, hi] (or not a number) reads as the fallback; outside values are
    /// logged, since they come from a file a person edited.
    int getInt(const std::string& key, int fallback, int lo, int hi) const;
    double getNumber(const std::string& key, double fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void set(const std::string& key, nlohmann::json value);
    /// Merges another object over these values (objects merge, everything else replaces).
    void merge(const nlohmann::json& overlay);
    const nlohmann::json& values() const { return m_values; }

private:
    nlohmann::json m_values = nlohmann::json::object();
};

} // namespace platform

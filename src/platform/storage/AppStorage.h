#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The app's own folder of files (statistics, device id). A write replaces the whole file
/// atomically: the new contents go to a temporary file that is synced and then renamed over the
/// old one, so a failed or interrupted write leaves the old file whole.
class AppStorage {
public:
    explicit AppStorage(std::filesystem::path directory) : m_directory(std::move(directory)) {}

    const std::filesystem::path& directory() const { return m_directory; }

    /// Nothing when the name is unsafe or the file cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// False (and logged) when the file could not be replaced.
    bool write(std::string_view name, std::string_view contents);
    bool exists(std::string_view name) const;
    bool remove(std::string_view name);

private:
    std::filesystem::path m_directory;
};

} // namespace platform

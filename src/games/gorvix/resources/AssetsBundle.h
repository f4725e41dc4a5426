#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class UIContext;
}

namespace gorvix {

/// The resource bundle "assets": picture and atlas classes by name (files below the assets
/// folder) and numbers such as "scaleDifference", read from data/bundle.json. Popups and
/// screens read it when they are made; the table is small, so nothing is kept between them.
class AssetsBundle {
public:
    static constexpr const char* FILE = "data/bundle.json";
    static constexpr const char* SCALE_DIFFERENCE = "scaleDifference";

    explicit AssetsBundle(nlohmann::json table = nlohmann::json::object());
    /// The bundle of an assets folder; empty (logged) when the file is missing or broken.
    static AssetsBundle load(const std::filesystem::path& assetsRoot);
    /// The bundle of the assets folder the stage's pictures come from; empty off stage.
    static AssetsBundle of(const platform::UIContext* context);

    /// The file of a class, relative to the assets folder; none for an unknown class.
    std::optional<std::string> classFile(const std::string& name) const;
    double number(const std::string& name, double fallback) const;
    /// "scaleDifference", 1 when absent or not a positive number (art then drawn as authored).
    double scaleDifference() const;

    /// The game names some pictures by "assets/..." paths: the assets folder itself. Such a
    /// path without that first folder; other paths as they are.
    static std::string packagedPath(const std::string& path);

private:
    nlohmann::json m_table;
};

} // namespace gorvix

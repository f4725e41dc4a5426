#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class UIContext;
}

namespace gorvix {

/// The picture classes of the game (data/pictures.json: name -> file and density), so that
/// images and skins can name a picture by its class ("ButtonClose_up"). A name that is not a
/// class is taken as a path below the assets folder, at density 1; a leading "assets/" is the
/// same folder.
class PictureRegistry {
public:
    static constexpr const char* FILE = "data/pictures.json";

    struct Entry {
        std::string file;
        double density = 1;
    };

    explicit PictureRegistry(nlohmann::json table = nlohmann::json::object());
    /// Empty (logged) when the file is missing or broken.
    static PictureRegistry load(const std::filesystem::path& assetsRoot);
    /// Reads the registry of the context's picture folder and makes it the context's way of
    /// finding pictures. Nothing without a texture cache.
    static void install(platform::UIContext& context);

    /// The file and density of a name (a class, else the name as a path).
    Entry find(const std::string& name) const;
    bool hasClass(const std::string& name) const;

    /// "assets/popups/level7.png" -> "popups/level7.png"; other paths as they are.
    static std::string packagedPath(const std::string& path);

private:
    nlohmann::json m_table;
};

} // namespace gorvix

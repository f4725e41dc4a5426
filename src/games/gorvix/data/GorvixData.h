#pragma once

#include "games/gorvix/data/GameData.h"

#include <nlohmann/json.hpp>

namespace platform {
class PackagedFiles;
}

namespace gorvix {

/// The game data with the game's chapters, built from the chapter declaration
/// (assets/data/chapters.json): per chapter its store name, initial unlock and groups; per group
/// its sound, background and levels; per level its file and, where used, an initial unlock, a
/// start screen with its data and a complete screen. Building writes nothing: the store is read
/// only by load().
class GorvixData : public GameData {
public:
    static constexpr const char* DECLARATION_FILE = "data/chapters.json";

    /// Throws std::runtime_error when the declaration is malformed, or when two of its store
    /// keys (chapter names, level ids, the settings keys) would share a record.
    GorvixData(platform::StoreRegistry& stores, platform::EventDispatcher& shared,
               const nlohmann::json& declaration, std::string versionText = GORVIX_VERSION);

    /// The packaged declaration; throws std::runtime_error when it is missing or not JSON.
    static nlohmann::json readDeclaration(const platform::PackagedFiles& files);
};

} // namespace gorvix

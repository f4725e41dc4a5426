#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/ISpriteSheetCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace gorvix {

/// The maze's atlases by id, read from the packaged files below the assets folder: one decoded
/// picture per id for a whole play, disposed when the view is torn down.
class SpriteSheetCache final : public mobile::ISpriteSheetCache {
public:
    explicit SpriteSheetCache(std::filesystem::path assetsRoot) : m_root(std::move(assetsRoot)) {}
    ~SpriteSheetCache() override;

    std::shared_ptr<mobile::SheetAtlas> createSpriteSheetData(const std::string& xml,
                                                              const std::string& picture,
                                                              const std::string& id) override;
    std::shared_ptr<mobile::SheetAtlas> getSpriteSheetData(const std::string& id) const override;
    void clearCache() override;
    std::size_t size() const { return m_atlases.size(); }

private:
    std::filesystem::path m_root;
    std::map<std::string, std::shared_ptr<mobile::SheetAtlas>, std::less<>> m_atlases;
};

} // namespace gorvix

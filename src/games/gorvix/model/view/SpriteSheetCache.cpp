/*
 * Loads sheet atlases on request and shares those that have an id, until clearing or destruction
 * disposes them.
 */
#include "games/gorvix/model/view/SpriteSheetCache.h"

#include "mobile/gameEngines/tileLabyrinth/view/SheetAtlas.h"

namespace gorvix {

SpriteSheetCache::~SpriteSheetCache() {
    clearCache();
}

std::shared_ptr<mobile::SheetAtlas>
SpriteSheetCache::createSpriteSheetData(const std::string& xml, const std::string& picture,
                                        const std::string& id) {
    // For a known id the stored atlas is returned and both paths are ignored. An empty id skips
    // the cache, so such an atlas is loaded anew and never disposed here.
    if (!id.empty())
        if (auto it = m_atlases.find(id); it != m_atlases.end())
            return it->second;
    // The names come from the game's own constant maps, never from outside input.
    auto atlas = mobile::SheetAtlas::load(m_root / picture, m_root / xml, id.empty());
    if (!id.empty())
        m_atlases.emplace(id, atlas);
    return atlas;
}

std::shared_ptr<mobile::SheetAtlas>
SpriteSheetCache::getSpriteSheetData(const std::string& id) const {
    auto it = m_atlases.find(id);
    return it == m_atlases.end() ? nullptr : it->second;
}

void SpriteSheetCache::clearCache() {
    // The map is emptied before any atlas is disposed, so a lookup during disposal finds nothing.
    auto atlases = std::move(m_atlases);
    m_atlases.clear();
    for (auto& [id, atlas] : atlases)
        atlas->dispose();
}

} // namespace gorvix

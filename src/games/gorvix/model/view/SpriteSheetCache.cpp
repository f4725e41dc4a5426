#include "games/gorvix/model/view/SpriteSheetCache.h"

#include "mobile/components/spriteSheet/SpriteSheetData.h"

#include "platform/core/Log.h"

namespace gorvix {

SpriteSheetCache::~SpriteSheetCache() {
    clearCache();
}

std::shared_ptr<mobile::SpriteSheetData>
SpriteSheetCache::createSpriteSheetData(const std::string& xml, const std::string& picture,
                                        const std::string& id) {
    if (!id.empty())
        if (auto it = m_atlases.find(id); it != m_atlases.end())
            return it->second;
    // The names come from the game's own constant maps, never from outside input.
    std::shared_ptr<mobile::SpriteSheetData> atlas;
    try {
        auto files = mobile::SpriteSheetData::readFiles(
            m_textures, std::filesystem::path(xml).replace_extension());
        atlas = std::make_shared<mobile::SpriteSheetData>(m_textures.get(picture), files.xml,
                                                          id.empty());
    } catch (const std::exception& e) {
        // A broken atlas shows nothing rather than stopping the play.
        platform::Log::warning(std::string("maze atlas ") + xml + ": " + e.what());
        atlas = std::make_shared<mobile::SpriteSheetData>(nullptr, std::string_view{}, id.empty());
    }
    if (!id.empty())
        m_atlases.emplace(id, atlas);
    return atlas;
}

std::shared_ptr<mobile::SpriteSheetData>
SpriteSheetCache::getSpriteSheetData(const std::string& id) const {
    auto it = m_atlases.find(id);
    return it == m_atlases.end() ? nullptr : it->second;
}

void SpriteSheetCache::clearCache() {
    auto atlases = std::move(m_atlases);
    m_atlases.clear();
    for (auto& [id, atlas] : atlases)
        atlas->dispose();
    // The next play decodes its pictures again.
    m_textures.clear();
}

} // namespace gorvix

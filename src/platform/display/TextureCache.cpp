#include "platform/display/TextureCache.h"

#include "platform/display/Texture.h"

namespace platform {

std::filesystem::path TextureCache::resolve(const std::filesystem::path& file) const {
    if (file.is_absolute() || m_root.empty())
        return file.lexically_normal();
    return (m_root / file).lexically_normal();
}

std::shared_ptr<Texture> TextureCache::get(const std::filesystem::path& file) {
    auto path = resolve(file);
    if (auto it = m_textures.find(path); it != m_textures.end())
        return it->second;
    auto texture = Texture::load(path, m_maxSide);
    if (texture)
        m_textures.emplace(path, texture);
    return texture;
}

bool TextureCache::contains(const std::filesystem::path& file) const {
    return m_textures.count(resolve(file)) > 0;
}

void TextureCache::release(const std::filesystem::path& file) {
    m_textures.erase(resolve(file));
}

void TextureCache::purge() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace platform

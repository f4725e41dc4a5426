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
    auto it = m_textures.find(path);
    // A holder may have disposed the shared picture (an atlas freed with its screen): the
    // next asker gets it decoded again, not an empty picture.
    if (it != m_textures.end() && !it->second->disposed())
        return it->second;
    auto texture = Texture::load(path, m_maxSide);
    if (texture)
        m_textures.insert_or_assign(path, texture);
    else if (it != m_textures.end())
        m_textures.erase(it);
    return texture;
}

bool TextureCache::contains(const std::filesystem::path& file) const {
    return m_textures.count(resolve(file)) > 0;
}

void TextureCache::release(const std::filesystem::path& file) {
    m_textures.erase(resolve(file));
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [path, texture] : m_textures)
        total += std::size_t(texture->width()) * std::size_t(texture->height()) * 4;
    return total;
}

void TextureCache::purge() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace platform

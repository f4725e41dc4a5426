#pragma once

#include <filesystem>
#include <map>
#include <memory>

namespace platform {

class Texture;

/// Decodes each picture file once and hands out the same texture to every caller. Relative
/// paths are looked up under the root (the packaged assets folder). Since the texture is shared,
/// an in-place pixel change is seen by every holder.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path root = {}) : m_root(std::move(root)) {}

    /// Null (logged) when the file cannot be decoded; a failure is not cached, so a later call
    /// tries again. A cached picture that was disposed is decoded again.
    std::shared_ptr<Texture> get(const std::filesystem::path& file);
    bool contains(const std::filesystem::path& file) const;
    /// Forgets one picture; holders keep theirs.
    void release(const std::filesystem::path& file);
    /// Forgets pictures that nobody else holds.
    void purge();
    void clear() { m_textures.clear(); }
    std::size_t size() const { return m_textures.size(); }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path resolve(const std::filesystem::path& file) const;

    std::filesystem::path m_root;
    std::map<std::filesystem::path, std::shared_ptr<Texture>> m_textures;
};

} // namespace platform

#pragma once

#include "platform/display/PictureLimits.h"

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
    /// The pixel memory of the pictures held (4 bytes a pixel), for memory budgets.
    std::size_t bytes() const;
    const std::filesystem::path& root() const { return m_root; }
    /// Pictures claiming more pixels on a side than this are refused (the display's limit).
    void setMaxSide(std::int64_t side) { m_maxSide = side; }

private:
    std::filesystem::path resolve(const std::filesystem::path& file) const;

    std::filesystem::path m_root;
    std::int64_t m_maxSide = PictureLimits::MAX_SIDE;
    std::map<std::filesystem::path, std::shared_ptr<Texture>> m_textures;
};

} // namespace platform

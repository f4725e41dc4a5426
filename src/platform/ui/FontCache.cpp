/*
 * Resolves font names to files and keeps opened fonts until destruction, one per file and size.
 * The resolved path is the key, so two names for one file share a font. When SDL_ttf fails to
 * start, get returns null while the name lookup still works.
 */
#include "platform/ui/FontCache.h"

#include "platform/core/Log.h"

#include <SDL_ttf.h>

namespace platform {

namespace {
const char* DEJAVU_DIR = "/usr/share/fonts/truetype/dejavu/";
}

FontCache::FontCache() {
    m_ready = TTF_Init() == 0;
    if (!m_ready)
        Log::warning(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
    registerFont(DEFAULT_FONT, std::string(DEJAVU_DIR) + "DejaVuSans.ttf");
    registerFont(std::string(DEFAULT_FONT) + " Bold",
                 std::string(DEJAVU_DIR) + "DejaVuSans-Bold.ttf");
}

FontCache::~FontCache() {
    // Fonts have to be closed before TTF_Quit shuts the library down; entries for failed opens are
    // null.
    for (auto& [key, font] : m_open)
        if (font)
            TTF_CloseFont(font);
    if (m_ready)
        TTF_Quit();
}

void FontCache::registerFont(const std::string& name, std::filesystem::path file) {
    m_files[name] = std::move(file);
}

std::filesystem::path FontCache::fileFor(const std::string& name, bool bold) const {
    std::string wanted = name.empty() ? DEFAULT_FONT : name;
    if (bold)
        if (auto it = m_files.find(wanted + " Bold"); it != m_files.end())
            return it->second;
    if (auto it = m_files.find(wanted); it != m_files.end())
        return it->second;
    std::filesystem::path asPath(wanted);
    if (asPath.has_extension() && std::filesystem::exists(asPath))
        return asPath;
    // The recursion ends because the constructor registers DEFAULT_FONT and entries are only
    // replaced, not removed.
    return fileFor(DEFAULT_FONT, bold);
}

TTF_Font* FontCache::get(const std::string& name, int size, bool bold) {
    if (!m_ready || size <= 0)
        return nullptr;
    std::filesystem::path file = fileFor(name, bold);
    auto key = std::make_pair(file, size);
    if (auto it = m_open.find(key); it != m_open.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font)
        Log::warning("fonts: cannot open " + file.string() + ": " + TTF_GetError());
    // A failed open is stored as null too, so it is neither retried nor logged again.
    m_open[key] = font;
    return font;
}

} // namespace platform

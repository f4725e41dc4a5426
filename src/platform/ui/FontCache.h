#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform {

/// TrueType fonts by name and size, opened once with SDL2_ttf. Names map to font files;
/// "DejaVu Sans" (and its "Bold") are known from the start, other names (the game's own fonts)
/// are registered; a name that is neither registered nor a path falls back to DejaVu Sans.
class FontCache {
public:
    static constexpr const char* DEFAULT_FONT = "DejaVu Sans";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    void registerFont(const std::string& name, std::filesystem::path file);
    /// The file a name stands for ("Name Bold" for bold when registered).
    std::filesystem::path fileFor(const std::string& name, bool bold) const;
    /// Null (logged once) when no file can be opened.
    TTF_Font* get(const std::string& name, int size, bool bold = false);

private:
    bool m_ready = false;
    std::map<std::string, std::filesystem::path> m_files;
    std::map<std::pair<std::filesystem::path, int>, TTF_Font*> m_open;
};

} // namespace platform

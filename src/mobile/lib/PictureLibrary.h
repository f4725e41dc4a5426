#pragma once

#include "platform/ui/UIContext.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {
class TextureCache;
}

namespace mobile {

/// The packaged pictures by class name (`ButtonResume_up`, `PagerDot_active`...), read from
/// the registry file data/pictures.json of the assets folder (name -> file and density). Given
/// to the UI context as its picture resolver, so picture classes and images find their pictures
/// by name; a name the registry lacks is looked up as a path, as the context does by default.
class PictureLibrary {
public:
    struct Entry {
        std::filesystem::path file;
        double density = 1;
    };

    /// Reads `<cache root>/data/pictures.json`; a missing or malformed file leaves the library
    /// empty (logged).
    explicit PictureLibrary(platform::TextureCache& textures);
    PictureLibrary(platform::TextureCache& textures, std::map<std::string, Entry> entries);

    bool contains(const std::string& name) const { return m_entries.count(name) != 0; }
    const std::map<std::string, Entry>& entries() const { return m_entries; }
    platform::UIContext::Picture picture(const std::string& name) const;
    /// A resolver for UIContext::setPictureResolver; the library must outlive the context.
    platform::UIContext::PictureResolver resolver() const;

private:
    platform::TextureCache& m_textures;
    std::map<std::string, Entry> m_entries;
};

} // namespace mobile

/*
 * Loads a name-to-file table once at construction and answers picture lookups from it. The
 * resolver handed to a UI context is a thin wrapper over the same lookup, and the textures
 * themselves come from the shared cache on demand. Reading problems are logged rather than thrown,
 * which leaves lookups working by plain path.
 */
#include "mobile/lib/PictureLibrary.h"

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/display/TextureCache.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace mobile {

namespace {
std::map<std::string, PictureLibrary::Entry> readRegistry(const std::filesystem::path& file) {
    std::map<std::string, PictureLibrary::Entry> entries;
    std::ifstream in(file);
    if (!in) {
        platform::Log::warning("pictures: no registry at " + file.string());
        return entries;
    }
    try {
        nlohmann::json json = platform::JsonInput::parse(in);
        // The parser reports bad input as a discarded value; throwing here sends it through the
        // same handler as a missing "file" or a wrongly typed field.
        if (json.is_discarded())
            throw std::invalid_argument("not JSON, or nested too deeply");
        for (auto& [name, value] : json.items()) {
            PictureLibrary::Entry e;
            e.file = value.at("file").get<std::string>();
            // An absent density means 1, but one that is not a number throws and so costs the
            // whole registry, not just this entry.
            e.density = value.value("density", 1.0);
            entries[name] = e;
        }
    } catch (const std::exception& error) {
        platform::Log::warning("pictures: bad registry " + file.string() + ": " + error.what());
        // Entries read before the error are dropped too, so the registry is used whole or not at
        // all.
        entries.clear();
    }
    return entries;
}
} // namespace

PictureLibrary::PictureLibrary(platform::TextureCache& textures)
    : PictureLibrary(textures, readRegistry(textures.root() / "data" / "pictures.json")) {}

PictureLibrary::PictureLibrary(platform::TextureCache& textures,
                               std::map<std::string, Entry> entries)
    : m_textures(textures), m_entries(std::move(entries)) {}

platform::UIContext::Picture PictureLibrary::picture(const std::string& name) const {
    auto it = m_entries.find(name);
    if (it == m_entries.end())
        return {m_textures.get(name), 1};
    return {m_textures.get(it->second.file), it->second.density};
}

platform::UIContext::PictureResolver PictureLibrary::resolver() const {
    return [this](const std::string& name) { return picture(name); };
}

} // namespace mobile

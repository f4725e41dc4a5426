/*
 * Turns picture names into files and densities for the UI. install() reads the JSON table once and
 * gives the context a resolver; each lookup then goes through find(), which prefers a usable table
 * entry and otherwise treats the name as a path, and the texture cache fetches the result.
 */
#include "games/gorvix/resources/PictureRegistry.h"

#include "platform/core/Log.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/UIContext.h"

#include <fstream>

namespace gorvix {

PictureRegistry::PictureRegistry(nlohmann::json table) : m_table(std::move(table)) {
    if (!m_table.is_object())
        m_table = nlohmann::json::object();
}

PictureRegistry PictureRegistry::load(const std::filesystem::path& assetsRoot) {
    std::ifstream in(assetsRoot / FILE);
    // Exceptions are off in this parse: broken text gives a discarded value, which is not an
    // object, so it takes the same path as a missing file.
    auto table = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!table.is_object()) {
        platform::Log::warning("no picture registry in " + assetsRoot.string());
        return PictureRegistry();
    }
    return PictureRegistry(std::move(table));
}

void PictureRegistry::install(platform::UIContext& context) {
    platform::TextureCache* textures = context.textures();
    if (!textures)
        return;
    // The resolver shares ownership of the registry, which therefore lives as long as the resolver
    // does; the texture cache is held as a bare pointer and must outlive it.
    auto registry = std::make_shared<PictureRegistry>(load(textures->root()));
    context.setPictureResolver([registry, textures](const std::string& id) {
        Entry e = registry->find(id);
        return platform::UIContext::Picture{textures->get(e.file), e.density};
    });
}

bool PictureRegistry::hasClass(const std::string& name) const {
    auto it = m_table.find(name);
    // An entry without "file" doesn't count as a class, so find() falls back to the path.
    return it != m_table.end() && it->is_object() && it->contains("file");
}

PictureRegistry::Entry PictureRegistry::find(const std::string& name) const {
    if (hasClass(name)) {
        const auto& e = m_table.at(name);
        Entry out{e.value("file", std::string()), e.value("density", 1.0)};
        // Sizes are divided by the density, so zero or less becomes 1.
        if (out.density <= 0)
            out.density = 1;
        return out;
    }
    return {packagedPath(name), 1};
}

std::string PictureRegistry::packagedPath(const std::string& path) {
    constexpr std::string_view prefix = "assets/";
    if (path.starts_with(prefix))
        return path.substr(prefix.size());
    return path;
}

} // namespace gorvix

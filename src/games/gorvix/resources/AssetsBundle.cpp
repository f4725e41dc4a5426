/*
 * Reads a JSON table from the assets folder and answers lookups in it with a type check. Failures
 * at any stage turn into an empty table, an empty optional or a fallback number, so callers need
 * no error path for a missing bundle.
 */
#include "games/gorvix/resources/AssetsBundle.h"

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/UIContext.h"

#include <fstream>

namespace gorvix {

AssetsBundle::AssetsBundle(nlohmann::json table) : m_table(std::move(table)) {
    // An array or a bare value at the top level is replaced by an empty object, so lookups simply
    // miss.
    if (!m_table.is_object())
        m_table = nlohmann::json::object();
}

AssetsBundle AssetsBundle::load(const std::filesystem::path& assetsRoot) {
    std::ifstream in(assetsRoot / FILE);
    if (!in) {
        platform::Log::warning(std::string("no resource bundle at ") +
                               (assetsRoot / FILE).string());
        return AssetsBundle();
    }
    auto table = platform::JsonInput::parse(in);
    // A parse failure arrives as a discarded value, which has to be caught before the table is
    // used.
    if (table.is_discarded()) {
        platform::Log::warning("the resource bundle is not valid JSON");
        return AssetsBundle();
    }
    return AssetsBundle(std::move(table));
}

AssetsBundle AssetsBundle::of(const platform::UIContext* context) {
    if (!context || !context->textures())
        return AssetsBundle();
    return load(context->textures()->root());
}

std::optional<std::string> AssetsBundle::classFile(const std::string& name) const {
    auto files = m_table.find("files");
    if (files == m_table.end() || !files->is_object())
        return std::nullopt;
    auto it = files->find(name);
    if (it == files->end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

double AssetsBundle::number(const std::string& name, double fallback) const {
    auto it = m_table.find(name);
    if (it == m_table.end() || !it->is_number())
        return fallback;
    return it->get<double>();
}

std::string AssetsBundle::packagedPath(const std::string& path) {
    // "assets/popups/a.png" becomes "popups/a.png"; only a leading prefix is cut, and only once.
    constexpr std::string_view prefix = "assets/";
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

double AssetsBundle::scaleDifference() const {
    double sd = number(SCALE_DIFFERENCE, 1);
    // Callers divide by this number, so zero and negative values are replaced by 1.
    return sd > 0 ? sd : 1;
}

} // namespace gorvix

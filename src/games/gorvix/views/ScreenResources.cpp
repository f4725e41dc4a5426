#include "games/gorvix/views/ScreenResources.h"

#include "games/gorvix/data/BitmapFonts.h"
#include "games/gorvix/resources/AssetsBundle.h"
#include "mobile/components/spriteSheet/IFontDepot.h"
#include "platform/core/Log.h"
#include "platform/display/TextureCache.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIContext.h"

#include <fstream>
#include <sstream>

namespace gorvix {

nlohmann::json ScreenResources::readJson(const platform::UIContext* context,
                                         const std::string& file) {
    if (!context || !context->textures())
        return nlohmann::json::object();
    std::ifstream in(context->textures()->root() / file, std::ios::binary);
    if (!in) {
        platform::Log::warning("cannot read " + file);
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        platform::Log::warning(file + " is not a JSON object");
        return nlohmann::json::object();
    }
    return parsed;
}

double ScreenResources::scaleDifference(const platform::UIContext* context) {
    return AssetsBundle::of(context).scaleDifference();
}

std::optional<std::string> ScreenResources::bundleFile(const platform::UIContext* context,
                                                       const std::string& name) {
    return AssetsBundle::of(context).classFile(name);
}

void ScreenResources::applyStyles(platform::UIContext& context) {
    nlohmann::json sheet = readJson(&context, STYLES_FILE);
    platform::StyleManager& table = context.styles();
    std::shared_ptr<const mobile::IFontDepot> fonts;
    for (const auto& [selector, values] : sheet.items()) {
        if (!values.is_object() || table.hasSelector(selector))
            continue;
        std::map<std::string, platform::StyleValue> styles;
        for (const auto& [key, value] : values.items()) {
            if (key == "fontDepot" && value == FONT_DEPOT) {
                // The fonts are made once per stage and live in its style table.
                if (!fonts && context.textures()) {
                    try {
                        fonts = std::make_shared<BitmapFonts>(*context.textures());
                    } catch (const std::exception& e) {
                        platform::Log::warning(std::string("bitmap fonts: ") + e.what());
                    }
                }
                if (fonts)
                    styles[key] = std::any(fonts);
            } else if (value.is_number()) {
                styles[key] = value.get<double>();
            } else if (value.is_boolean()) {
                styles[key] = value.get<bool>();
            } else if (value.is_string()) {
                styles[key] = value.get<std::string>();
            }
        }
        table.setSelector(selector, std::move(styles));
    }
    // Texts that name a font without a depot (the badges, the pager's number) find the shared
    // fonts through their parents.
    if (fonts && platform::isNone(table.find(platform::StyleManager::GLOBAL, "fontDepot")))
        table.setStyle(platform::StyleManager::GLOBAL, "fontDepot", std::any(fonts));
}

} // namespace gorvix

#include "games/gorvix/views/ScreenResources.h"

#include "games/gorvix/data/BitmapFonts.h"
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
    nlohmann::json bundle = readJson(context, BUNDLE_FILE);
    auto it = bundle.find("scaleDifference");
    if (it == bundle.end() || !it->is_number() || it->get<double>() <= 0)
        return 1;
    return it->get<double>();
}

std::optional<std::string> ScreenResources::bundleFile(const platform::UIContext* context,
                                                       const std::string& name) {
    nlohmann::json bundle = readJson(context, BUNDLE_FILE);
    auto files = bundle.find("files");
    if (files == bundle.end() || !files->is_object())
        return std::nullopt;
    auto it = files->find(name);
    if (it == files->end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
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
}

} // namespace gorvix

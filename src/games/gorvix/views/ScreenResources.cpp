#include "games/gorvix/views/ScreenResources.h"

#include "games/gorvix/resources/GorvixStyles.h"
#include "platform/core/JsonInput.h"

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
    auto parsed = platform::JsonInput::parse(text.str());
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
    // The application loads the sheet at start; screens made without it (tests, snapshots) load
    // what is still missing, with the shared fonts made once per stage.
    nlohmann::json sheet = readJson(&context, STYLES_FILE);
    platform::StyleManager& table = context.styles();
    nlohmann::json missing = nlohmann::json::object();
    for (const auto& [selector, values] : sheet.items())
        if (values.is_object() && !table.hasSelector(selector))
            missing[selector] = values;
    if (missing.empty())
        return;
    std::shared_ptr<const BitmapFonts> fonts;
    if (context.textures()) {
        try {
            fonts = std::make_shared<BitmapFonts>(*context.textures());
        } catch (const std::exception& e) {
            platform::Log::warning(std::string("bitmap fonts: ") + e.what());
        }
    }
    GorvixStyles::apply(table, missing, fonts);
    // Texts that name a font without a depot (the badges, the pager's number) find the shared
    // fonts through their parents.
    if (fonts && platform::isNone(table.find(platform::StyleManager::GLOBAL, "fontDepot")))
        table.setStyle(
            platform::StyleManager::GLOBAL, "fontDepot",
            platform::StyleValue(std::any(std::shared_ptr<const mobile::IFontDepot>(fonts))));
}

} // namespace gorvix

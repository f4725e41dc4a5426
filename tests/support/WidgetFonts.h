#pragma once

// Small bitmap fonts made in memory for the widget tests: glyphs "0"-"9", ":" and "/", each
// 6 x 10 pixels of one colour, design size 10.
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "mobile/components/spriteSheet/IFontDepot.h"
#include "platform/display/Texture.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace widgettest {

constexpr std::uint32_t GLYPH_COLOUR = 0xFFE0C080;

inline std::shared_ptr<mobile::BitmapFontData> testFont(std::uint32_t colour = GLYPH_COLOUR) {
    const std::string glyphs = "0123456789:/";
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"test-p10.png\">";
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        xml << "<SubTexture name=\"" << glyphs[i] << "\" x=\"" << i * 6
            << "\" y=\"0\" width=\"6\" height=\"10\"/>";
    xml << "</TextureAtlas>";
    return std::make_shared<mobile::BitmapFontData>(
        platform::Texture::create(int(glyphs.size()) * 6, 10, colour), xml.str());
}

/// Fonts by field name, as the game's font list gives them through the "fontDepot" style.
struct TestFontDepot : mobile::IFontDepot {
    std::map<std::string, std::shared_ptr<mobile::SpriteSheetData>> fonts;
    std::shared_ptr<mobile::SpriteSheetData> fontByName(const std::string& name) const override {
        auto it = fonts.find(name);
        return it == fonts.end() ? nullptr : it->second;
    }
    /// The value of a "fontDepot" style.
    static platform::StyleValue style(std::shared_ptr<const mobile::IFontDepot> depot) {
        return std::any(std::move(depot));
    }
};

} // namespace widgettest

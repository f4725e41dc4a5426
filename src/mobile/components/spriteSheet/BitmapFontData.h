#pragma once

#include "mobile/components/spriteSheet/SpriteSheetData.h"

namespace mobile {

/// An atlas of glyphs, each frame named by the one character it draws; its root's `imagePath`
/// carries the design size ("counter-p60.png": 60). Fonts are shared by every text that uses
/// them, so they are not disposable unless asked.
class BitmapFontData final : public SpriteSheetData {
public:
    explicit BitmapFontData(Picture fontSheet = nullptr, std::string_view fontAtlas = {},
                            bool disposableData = false)
        : SpriteSheetData(std::move(fontSheet), fontAtlas, disposableData) {}

    /// Loads `<stem>.png` and `<stem>.xml` as SpriteSheetData::load does.
    static std::shared_ptr<BitmapFontData> load(platform::TextureCache& textures,
                                                const std::filesystem::path& stem,
                                                bool disposableData = false);

    const Picture& fontSheet() const { return source(); }
    const Document& fontAtlas() const { return atlas(); }
    void setFontAtlas(std::string_view xml) { setAtlas(xml); }
    void setFontAtlas(Document document) { setAtlas(std::move(document)); }
};

/// The design size written in a font atlas's root `imagePath`: the text after the first "-p" up
/// to the last ".", as a number; NaN when there is no atlas or no such number.
double fontDesignSize(const SpriteSheetData& font);
/// The same rule for an `imagePath` text.
double designSizeFromImagePath(std::string_view imagePath);

} // namespace mobile

#pragma once

#include "mobile/components/spriteSheet/IFontDepot.h"

#include <filesystem>
#include <memory>

namespace platform {
class TextureCache;
}

namespace mobile {
class BitmapFontData;
}

namespace gorvix {

/// The six shared bitmap fonts, made once for the whole run and never disposed (none of them is
/// disposable). Texts pick one through the `fontDepot` style with a `fontName` such as
/// "counter_60". DEFAULT_60 is the counter font again with pixels of its own, so the
/// countdown's in-place red tint leaves every other counter text as it is.
class BitmapFonts : public mobile::IFontDepot {
public:
    /// Loads the fonts from `fonts/` below the cache's root; throws std::runtime_error when an
    /// atlas file is missing or malformed.
    explicit BitmapFonts(platform::TextureCache& textures);
    ~BitmapFonts() override;

    std::shared_ptr<mobile::SpriteSheetData> fontByName(const std::string& name) const override;

    const std::shared_ptr<mobile::BitmapFontData> COUNTER_60;
    const std::shared_ptr<mobile::BitmapFontData> DEFAULT_60;
    const std::shared_ptr<mobile::BitmapFontData> SYMBOLS_60;
    const std::shared_ptr<mobile::BitmapFontData> SYMBOLS_135;
    const std::shared_ptr<mobile::BitmapFontData> SCORE_60;
    const std::shared_ptr<mobile::BitmapFontData> TITLE_60;
};

} // namespace gorvix

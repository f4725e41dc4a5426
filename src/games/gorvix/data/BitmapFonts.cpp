/*
 * Loads each font's picture and XML through the texture cache into a shared object, then serves
 * these objects by field name. All loading happens in the constructor, so a lookup reads no files.
 */
#include "games/gorvix/data/BitmapFonts.h"

#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"

namespace gorvix {

namespace {
/// One font of `fonts/`; with `ownPixels` it gets a copy of the picture that nobody else shares.
std::shared_ptr<mobile::BitmapFontData> font(platform::TextureCache& textures, const char* stem,
                                             bool ownPixels = false) {
    auto files =
        mobile::SpriteSheetData::readFiles(textures, std::filesystem::path("fonts") / stem);
    // Cloning separates the pixels from the cached picture, so drawing into this font's picture
    // leaves the others alone. A missing picture is passed on as null rather than cloned.
    auto picture = ownPixels && files.picture ? files.picture->clone() : files.picture;
    return std::make_shared<mobile::BitmapFontData>(picture, files.xml);
}
} // namespace

BitmapFonts::BitmapFonts(platform::TextureCache& textures)
    : COUNTER_60(font(textures, "counter-p60")), DEFAULT_60(font(textures, "counter-p60", true)),
      SYMBOLS_60(font(textures, "symbols-p60")), SYMBOLS_135(font(textures, "symbols-p135")),
      SCORE_60(font(textures, "score-p60")), TITLE_60(font(textures, "title-p60")) {}

BitmapFonts::~BitmapFonts() = default;

// The comparison is exact, case included: "COUNTER_60" finds a font, while "counter_60" gives
// null. Callers share ownership of the font returned.
std::shared_ptr<mobile::SpriteSheetData> BitmapFonts::fontByName(const std::string& name) const {
    const std::pair<const char*, const std::shared_ptr<mobile::BitmapFontData>&> fields[] = {
        {"COUNTER_60", COUNTER_60},   {"DEFAULT_60", DEFAULT_60}, {"SYMBOLS_60", SYMBOLS_60},
        {"SYMBOLS_135", SYMBOLS_135}, {"SCORE_60", SCORE_60},     {"TITLE_60", TITLE_60},
    };
    for (const auto& [field, font] : fields)
        if (name == field)
            return font;
    return nullptr;
}

} // namespace gorvix

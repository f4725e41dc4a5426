/*
 * Loads glyph atlases and reads a font's design size out of its file name. NaN stands for
 * "unknown" throughout, and callers can test it with a plain > 0, which NaN fails.
 */
#include "mobile/components/spriteSheet/BitmapFontData.h"

#include "platform/display/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace mobile {

std::shared_ptr<BitmapFontData> BitmapFontData::load(platform::TextureCache& textures,
                                                     const std::filesystem::path& stem,
                                                     bool disposableData) {
    Files files = readFiles(textures, stem);
    return std::make_shared<BitmapFontData>(files.picture, files.xml, disposableData);
}

double fontDesignSize(const SpriteSheetData& font) {
    if (!font.atlas())
        return std::numeric_limits<double>::quiet_NaN();
    return designSizeFromImagePath(
        font.atlas()->document_element().attribute("imagePath").as_string());
}

double designSizeFromImagePath(std::string_view imagePath) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    std::size_t marker = imagePath.find("-p");
    std::size_t dot = imagePath.rfind('.');
    // The last test also keeps the length below from wrapping round when the last dot comes before
    // the number.
    if (marker == std::string_view::npos || dot == std::string_view::npos || dot < marker + 2)
        return NaN;
    // In "counter-p60.png" the marker is at 7 and the dot at 11, so 2 characters from 9 give "60".
    // strtod needs the terminated copy. "my-pack-p60.png" yields "ack-p60", hence NaN.
    std::string number(imagePath.substr(marker + 2, dot - marker - 2));
    if (number.empty())
        return NaN;
    // The whole text must be the number ("60", "13.5"); "60x" or "p60" names no size.
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size() || !std::isfinite(value))
        return NaN;
    return value;
}

} // namespace mobile

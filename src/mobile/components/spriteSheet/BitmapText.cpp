/*
 * Lays out a string as glyphs looked up by character in a font atlas. The font is settled in
 * createChildren() or later by setData() and style changes; commitProperties() then derives one
 * scale for both axes, measure() sizes the text, and updateSpriteSheet() draws it through
 * renderText(). Two flags work side by side: the base's ratio flag asks for a new scale, while
 * m_textChanged alone lets glyphs be drawn again.
 */
#include "mobile/components/spriteSheet/BitmapText.h"

#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "mobile/components/spriteSheet/FramePlacement.h"
#include "mobile/components/spriteSheet/IFontDepot.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/display/Texture.h"
#include "platform/ui/UIContext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace mobile {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string upper(std::string s) {
    // toupper is undefined for negative values, so each byte goes in as unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
} // namespace

BitmapText::BitmapText() : m_designSize(NaN) {}

std::vector<std::string> BitmapText::characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 0x6, so 2 bytes. A
        // stray continuation byte counts as a character of its own, which keeps the loop moving.
        std::size_t len = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
        // A sequence cut off at the end of the text yields just the bytes that are left.
        len = std::min(len, text.size() - i);
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

void BitmapText::setText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    m_textChanged = true;
    invalidateRatio();
    dispatchEvent(platform::Event(TEXT_CHANGE));
}

void BitmapText::setDeltaY(double deltaY) {
    if (deltaY == m_deltaY)
        return;
    m_deltaY = deltaY;
    m_textChanged = true;
    // The scale does not depend on deltaY, so the properties pass is not needed.
    invalidateSize();
    invalidateDisplayList();
}

void BitmapText::setData(std::shared_ptr<SpriteSheetData> data) {
    // The base makes the same test, but its early return would not stop the invalidation below.
    if (data == this->data())
        return;
    BaseSpriteSheet::setData(std::move(data));
    m_designSize = this->data() && this->data()->hasAtlas() ? fontDesignSize(*this->data()) : NaN;
    // Another font has another design size, so the scale is worked out again.
    invalidateRatio();
}

double BitmapText::textWidth(const std::string& text) const {
    if (!data())
        return 0;
    double width = 0;
    // Characters the font lacks add no width, just as renderText() does not move the pen for them.
    for (const std::string& ch : characters(text))
        if (auto glyph = data()->frameByName(ch))
            width += std::max(0.0, glyph->frame.width);
    return width;
}

void BitmapText::invalidateText() {
    m_textChanged = true;
    invalidateDisplayList();
}

void BitmapText::dispose() {
    BaseSpriteSheet::dispose();
    // The base clears only after disposing a disposable font; here the drawing goes for a shared
    // font too.
    graphics().clear();
}

std::shared_ptr<const IFontDepot> BitmapText::fontDepot() const {
    // The style value is held in a local because depot points into it; the shared pointer is
    // copied out before it dies.
    const platform::StyleValue style = getStyle("fontDepot");
    const auto* depot = platform::styleAny<std::shared_ptr<const IFontDepot>>(style);
    return depot ? *depot : nullptr;
}

bool BitmapText::selectFontFromDepot() {
    auto depot = fontDepot();
    std::string name = getStyleString("fontName");
    if (!depot || name.empty())
        return false;
    // A name the depot does not know sets a null font and still returns true, so createChildren()
    // does not fall back to the private styles.
    setData(depot->fontByName(upper(name)));
    return true;
}

void BitmapText::applyPrivateFontStyles(bool sheet, bool atlas) {
    if (!data())
        BaseSpriteSheet::setData(std::make_shared<SpriteSheetData>());
    SpriteSheetData& font = *data();
    // The sheet may be given as a texture or as a picture id, which needs a context to resolve;
    // anything else clears the picture. The atlas may be a parsed document or XML text; anything
    // else leaves the present one in place.
    if (sheet) {
        platform::StyleValue v = getStyle("fontSheet");
        if (const auto* picture = platform::styleAny<std::shared_ptr<platform::Texture>>(v))
            font.setSource(*picture);
        else if (auto* id = std::get_if<std::string>(&v); id && context())
            font.setSource(context()->picture(*id).texture);
        else
            font.setSource(nullptr);
    }
    if (atlas) {
        platform::StyleValue v = getStyle("fontAtlas");
        if (const auto* doc = platform::styleAny<SpriteSheetData::Document>(v))
            font.setAtlas(*doc);
        else if (auto* xml = std::get_if<std::string>(&v))
            font.setAtlas(*xml);
    }
    // The glyph sizes come from the atlas just put in.
    setSpriteSheetDirty();
    invalidateProperties();
}

void BitmapText::createChildren() {
    BaseSpriteSheet::createChildren();
    // The order of preference is depot font, then data set by code, then private styles.
    if (!selectFontFromDepot() && !data())
        applyPrivateFontStyles(true, true);
    invalidateRatio();
}

void BitmapText::styleChanged(const std::string& key) {
    BaseSpriteSheet::styleChanged(key);
    if (!initialized())
        return; // the font is chosen when the children are made
    // An empty key or "styleName" means any style may have changed.
    const bool all = key.empty() || key == "styleName";
    if (key == "fontSheet" || key == "fontAtlas") {
        applyPrivateFontStyles(key == "fontSheet", key == "fontAtlas");
        invalidateRatio();
    }
    if (all || key == "fontDepot" || key == "fontName")
        selectFontFromDepot();
    if (all || key == "fontDepot" || key == "fontName" || key == "fontSize")
        invalidateRatio();
}

double BitmapText::fontScale() const {
    double fontSize = getStyleNumber("fontSize", NaN);
    // Written as a negated > 0 so that NaN, the default for a missing style, is caught as well as
    // zero and negative sizes.
    if (!(fontSize > 0))
        return 1;
    double design = m_designSize > 0 ? m_designSize : double(maxSymbolHeight());
    // No design size and no glyph height to stand for it: drawn as authored, never divided by 0.
    if (!(design > 0))
        return 1;
    // A fontSize of 30 with a design size of 60 draws at 0.5.
    return fontSize / design;
}

void BitmapText::commitProperties() {
    // The base goes first because fontScale() may fall back on the maximum glyph height it works
    // out.
    BaseSpriteSheet::commitProperties();
    if (ratioChanged()) {
        double s = fontScale();
        setScaleX(s);
        setScaleY(s);
    }
}

void BitmapText::computeUnscaledSize() {
    // Empty text counts as one character, which keeps n - 1 from wrapping and leaves room for one
    // glyph. Three characters with a largest glyph of 20x30 and deltaY 3 give 60 by 30 + 6 = 36.
    const std::size_t n = std::max<std::size_t>(characters(m_text).size(), 1);
    const double steps = std::floor(std::abs(m_deltaY) * double(n - 1));
    setUnscaledSize(double(maxSymbolWidth()) * double(n), double(maxSymbolHeight()) + steps);
}

void BitmapText::measure() {
    computeUnscaledSize();
    const bool font = data() && data()->hasAtlas();
    const double s = scaleX();
    // Real glyph widths replace the widest-glyph estimate once there is a font and a text.
    // Rounding up keeps a fraction from being cut off: 45 at 0.5 gives 23.
    setMeasuredSize(std::ceil((font && !m_text.empty() ? textWidth() : unscaledWidth()) * s),
                    std::ceil(unscaledHeight() * s));
}

void BitmapText::updateSpriteSheet(double, double) {
    if (!m_textChanged)
        return;
    graphics().clear();
    m_textChanged = false;
    // A text given both sizes is never measured, yet its glyphs need the content size.
    computeUnscaledSize();
    // Without known glyph sizes the width is 0 and nothing is drawn.
    if (unscaledWidth() > 1 && unscaledHeight() > 1)
        renderText();
}

void BitmapText::renderText() {
    if (!data())
        return;
    const std::vector<std::string> chars = characters(m_text);
    const double s = scaleX();
    const double height = unscaledHeight();
    double penX = 0;
    // lift is how far a glyph stands above the bottom line. For three glyphs, deltaY 3 gives 6, 3,
    // 0, a staircase going down; deltaY -3 gives 0, 3, 6, going up.
    long lift = m_deltaY > 0 ? long(m_deltaY * double(chars.size() - 1)) : 0;
    for (const std::string& ch : chars) {
        if (auto glyph = data()->frameByName(ch)) {
            double y = (height - glyph->frame.height - double(lift)) * s;
            // Only the drawn position is cut to whole pixels; penX keeps its fraction, so errors
            // do not add up. Glyphs 15 wide at 0.5 land at 0, 7 and 15.
            drawFrame(graphics(), data()->bitmapData(), *glyph, {std::trunc(penX), std::trunc(y)},
                      s, s);
            penX += glyph->frame.width * s;
        }
        // Outside the glyph test: a character the font lacks still takes its step, in line with
        // the count in computeUnscaledSize().
        lift = long(double(lift) - m_deltaY);
    }
}

} // namespace mobile

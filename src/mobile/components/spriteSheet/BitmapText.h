#pragma once

#include "mobile/components/spriteSheet/BaseSpriteSheet.h"

#include <string>
#include <vector>

namespace mobile {

class IFontDepot;

/// Text drawn glyph by glyph from a bitmap-font atlas, scaled so glyphs come out `fontSize`
/// pixels tall (the font's design size, from its `imagePath`, stands for 1). Glyphs stand edge
/// to edge on one bottom line, or as a staircase with `deltaY` pixels between consecutive
/// glyphs. The font comes from the styles: a shared one (`fontDepot` + `fontName`), the data
/// set by code, or a private one (`fontSheet` + `fontAtlas`). Glyphs are drawn again only when
/// the text is marked changed (new text, new `deltaY`, invalidateText()).
class BitmapText : public BaseSpriteSheet {
public:
    static constexpr const char* TEXT_CHANGE = "textChange";

    BitmapText();

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    double deltaY() const { return m_deltaY; }
    void setDeltaY(double deltaY);

    /// Also reads the design size of a font that has an atlas.
    void setData(std::shared_ptr<SpriteSheetData> data) override;

    /// Unscaled sum of the untrimmed widths of the glyphs of `text` the font has.
    double textWidth(const std::string& text) const;
    double textWidth() const { return textWidth(m_text); }
    /// Draws the glyphs again at the next display pass, text unchanged.
    void invalidateText();
    /// Disposes a disposable font, then clears the drawing.
    void dispose() override;

    /// The design size of the current font; NaN when unknown.
    double designSize() const { return m_designSize; }
    /// The text split into its characters (UTF-8 code points), as glyph names.
    static std::vector<std::string> characters(const std::string& text);

    std::string styleTypeName() const override { return "BitmapText"; }

protected:
    void createChildren() override;
    void styleChanged(const std::string& key) override;
    void commitProperties() override;
    void measure() override;
    void updateSpriteSheet(double unscaledWidth, double unscaledHeight) override;
    /// Draws every glyph of the text; the counter widget draws its own way.
    virtual void renderText();

private:
    std::shared_ptr<const IFontDepot> fontDepot() const;
    /// True when the depot and name styles chose the font.
    bool selectFontFromDepot();
    void applyPrivateFontStyles(bool sheet, bool atlas);
    double fontScale() const;
    void computeUnscaledSize();

    std::string m_text;
    bool m_textChanged = false;
    double m_designSize;
    double m_deltaY = 0;
};

} // namespace mobile

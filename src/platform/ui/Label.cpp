/*
 * Splits a string into lines, renders each one to a texture and draws the textures stacked from
 * the top. A change of text or style just raises m_textChanged; commitProperties() then rebuilds
 * m_lines and m_lineHeight, measure() takes the size from them and updateDisplayList() places
 * them, so the later passes rely on the commit having run.
 */
#include "platform/ui/Label.h"

#include "platform/display/Texture.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/UIContext.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {

void Label::setText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    m_textChanged = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void Label::styleChanged(const std::string& key) {
    UIComponent::styleChanged(key);
    m_textChanged = true;
    invalidateProperties();
}

void Label::commitProperties() {
    UIComponent::commitProperties();
    // Fonts come from the context, so without one the flag stays set and a later commit does the
    // rendering.
    if (m_textChanged && context()) {
        m_textChanged = false;
        render();
    }
}

void Label::render() {
    m_lines.clear();
    m_lineHeight = 0;
    UIContext* ctx = context();
    if (!ctx)
        return;
    bool bold = getStyleString("fontWeight") == "bold";
    int size = int(getStyleNumber("fontSize", 16));
    TTF_Font* font =
        ctx->fonts().get(getStyleString("fontName", FontCache::DEFAULT_FONT), size, bold);
    if (!font)
        return;
    m_lineHeight = TTF_FontLineSkip(font);
    auto rgb = std::uint32_t(getStyleNumber("color", 0));
    SDL_Color color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    std::istringstream in(m_text);
    for (std::string line; std::getline(in, line);) {
        // A null entry keeps the place of an empty line: "a\n\nb" gives three entries and three
        // line heights.
        if (line.empty()) {
            m_lines.push_back(nullptr);
            continue;
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), color);
        m_lines.push_back(Texture::fromSurface(s)); // takes the surface
    }
}

void Label::measure() {
    double w = 0;
    for (const auto& t : m_lines)
        if (t)
            w = std::max(w, double(t->width()));
    double h = double(m_lines.size()) * m_lineHeight;
    setMeasuredSize(w, h);
    setMeasuredMinSize(w, h);
}

void Label::updateDisplayList(double width, double height) {
    (void)height;
    graphics().clear();
    std::string align = getStyleString("textAlign", "left");
    double f = align == "center" ? 0.5 : align == "right" ? 1.0 : 0.0;
    double y = 0;
    for (const auto& t : m_lines) {
        if (t) {
            // Free space times f, in whole units: a 41 wide line centred in 100 starts at 29. A
            // line wider than the label starts at 0.
            double x = std::max(0.0, std::floor((width - t->width()) * f));
            graphics().drawBitmapRect(t, t->bounds(),
                                      {x, y, double(t->width()), double(t->height())}, true);
        }
        y += m_lineHeight;
    }
}

} // namespace platform

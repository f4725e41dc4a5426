#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;

/// Text in a TrueType font (SDL2_ttf), one or more lines split at "\n". Styles: "fontName"
/// (default DejaVu Sans), "fontSize" (16), "fontWeight" ("bold"), "color" (0xRRGGBB, black),
/// "textAlign" ("left", "center", "right"). Measures to its text; the lines are rendered to
/// pictures when the text or a font style changes, and drawn through the graphics list.
class Label : public UIComponent {
public:
    Label() = default;
    explicit Label(std::string text) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    void setText(std::string text);

    /// The rendered lines (for tests and snapshots).
    const std::vector<std::shared_ptr<Texture>>& lines() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }

    std::string styleTypeName() const override { return "Label"; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const std::string& key) override;

private:
    void render();

    std::string m_text;
    bool m_textChanged = true;
    std::vector<std::shared_ptr<Texture>> m_lines;
    int m_lineHeight = 0;
};

} // namespace platform

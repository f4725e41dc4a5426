#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IDisplayVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/IVisual.h"

#include <memory>
#include <string>

namespace platform {
class Shape;
}

namespace mobile {

class SheetAtlas;

/// A floating number (a score gain): digits drawn from a digit-font atlas, each stretched into
/// a glyph box. It stands still for its first six display frames, then rises by one glyph height
/// over FLOAT_TIME ms while fading (opacity 1 - p^2), and takes itself off the view once the
/// float is over. The atlas belongs to whoever made it.
class TransientText final : public IVisual, public IDisplayVisual {
public:
    static constexpr int NUM_FLASHES = 0;
    static constexpr int FLASH_VISIBLE = 3;
    static constexpr int FLASH_INVISIBLE = 2;
    static constexpr double FLOAT_DISTANCE = 1;
    static constexpr double FLOAT_TIME = 500;

    TransientText(std::shared_ptr<SheetAtlas> font, unsigned plane, double glyphWidth,
                  double glyphHeight);
    ~TransientText() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    double width() const { return m_glyphWidth; }
    double height() const { return m_glyphHeight; }
    void setWidth(double w);
    void setHeight(double h);

    void init(IView& view) override;
    void dispose() override;
    void enterFrame(double time) override;
    void setXY(double x, double y) override;
    unsigned plane() const override { return m_plane; }

    platform::DisplayObject* displayNode() override;
    std::unique_ptr<platform::DisplayObject> releaseDisplayNode() override;
    void adoptDisplayNode(std::unique_ptr<platform::DisplayObject> node) override;

    const platform::Shape& shape() const { return *m_node; }
    int phase() const { return m_phase; }

private:
    void redraw();

    std::unique_ptr<platform::Shape> m_owned;
    platform::Shape* m_node;
    std::shared_ptr<SheetAtlas> m_font;
    unsigned m_plane;
    double m_glyphWidth;
    double m_glyphHeight;
    std::string m_text;
    double m_y0 = 0;
    int m_phase = 0;
    int m_counter = 0;
    bool m_timeNoted = false;
    double m_phaseStart = 0;
    IView* m_view = nullptr;
};

} // namespace mobile

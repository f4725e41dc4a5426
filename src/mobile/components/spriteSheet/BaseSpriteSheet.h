#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>

namespace mobile {

class SpriteSheetData;

/// The base of components that draw atlas frames into their own graphics: it holds the atlas,
/// the drawing scale, and the size of the largest atlas entry. The drawing scale (`scaleX`,
/// `scaleY` here) is not the display scale: the component itself stays unscaled, and a layout
/// never stretches what it draws. An atlas whose `disposableData` is true is disposed when the
/// component gets another one or leaves the stage (while `disposeOnRemove` is on).
class BaseSpriteSheet : public platform::UIComponent {
public:
    static constexpr const char* DATA_CHANGE = "dataChange";

    BaseSpriteSheet();
    ~BaseSpriteSheet() override;

    const std::shared_ptr<SpriteSheetData>& data() const { return m_data; }
    /// Another atlas disposes the current one first when it is disposable (and this component
    /// disposes replaced atlases at all), then redraws from the new one at the next layout pass.
    virtual void setData(std::shared_ptr<SpriteSheetData> data);

    /// The drawing scale; these hide the display object's scale on purpose. The display scale
    /// is still there as DisplayObject::scaleX() for whoever needs it.
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double s);
    void setScaleY(double s);

    bool disposeOnRemove() const { return m_disposeOnRemove; }
    void setDisposeOnRemove(bool d) { m_disposeOnRemove = d; }
    /// False for a component drawing an atlas that others own (the button skin's inner sheet):
    /// it then never disposes an atlas it lets go of.
    bool disposeReplacedData() const { return m_disposeReplacedData; }
    void setDisposeReplacedData(bool d) { m_disposeReplacedData = d; }
    /// Disposes the atlas when it is disposable.
    virtual void dispose();

    /// Largest `width` / `height` attribute of the atlas entries, as of the last properties
    /// pass with a changed drawing.
    unsigned maxSymbolWidth() const { return m_maxSymbolWidth; }
    unsigned maxSymbolHeight() const { return m_maxSymbolHeight; }

    std::string styleTypeName() const override { return "BaseSpriteSheet"; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    /// Draws at every display pass, with the content size a subclass set.
    virtual void updateSpriteSheet(double unscaledWidth, double unscaledHeight) {
        (void)unscaledWidth;
        (void)unscaledHeight;
    }

    /// Marks the scale as changed (once until the next display pass) and invalidates the
    /// three passes.
    void invalidateRatio();
    bool ratioChanged() const { return m_ratioChanged; }
    bool spriteSheetDirty() const { return m_spriteSheetDirty; }
    void setSpriteSheetDirty() { m_spriteSheetDirty = true; }
    void setUnscaledSize(double width, double height) {
        m_unscaledWidth = width;
        m_unscaledHeight = height;
    }
    double unscaledWidth() const { return m_unscaledWidth; }
    double unscaledHeight() const { return m_unscaledHeight; }

private:
    std::shared_ptr<SpriteSheetData> m_data;
    double m_scaleX = 1, m_scaleY = 1;
    bool m_disposeOnRemove = true;
    bool m_disposeReplacedData = true;
    unsigned m_maxSymbolWidth = 0, m_maxSymbolHeight = 0;
    double m_unscaledWidth = 0, m_unscaledHeight = 0;
    bool m_spriteSheetDirty = true;
    bool m_ratioChanged = false;
};

} // namespace mobile

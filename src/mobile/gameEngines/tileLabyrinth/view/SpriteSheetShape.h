#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/AnimData.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class Shape;
} // namespace platform

namespace mobile {

class SheetFrameData;

/// Plays one animation inside a box: each frame is scaled by box size / nominal size and placed
/// by the frame placement rule (trimmed pixels back where they sat in the untrimmed frame;
/// mirrored inside the box when asked). One atlas frame per renderNextFrame. It repaints only
/// when the frame record to show differs from the one drawn last, so held frames cost nothing.
/// The box size is the only way to size it: its display scale cannot be set.
class SpriteSheetShape {
public:
    static constexpr const char* SCALE_ERROR =
        "SpriteSheetShape is not intended to be used in this way: ";

    explicit SpriteSheetShape(double width = 0, double height = 0);
    virtual ~SpriteSheetShape();
    SpriteSheetShape(const SpriteSheetShape&) = delete;
    SpriteSheetShape& operator=(const SpriteSheetShape&) = delete;

    double width() const { return m_width; }
    double height() const { return m_height; }
    void setWidth(double w);
    void setHeight(double h);
    /// Always throws: the box size is the only way to size the shape.
    void setScaleX(double);
    void setScaleY(double);

    /// Shows frame 0 of `anim` (or only `fixedFrame`, for ever, when one is given).
    void setAnim(const AnimData& anim, std::optional<std::string> fixedFrame = std::nullopt);
    const AnimData& anim() const { return m_anim; }
    void renderNextFrame();
    void stop() { m_stopped = true; }
    void play() { m_stopped = false; }
    void reset() {
        m_stopped = false;
        m_index = 0;
    }
    bool isPlaying() const { return !m_stopped; }
    unsigned frameIndex() const { return m_index; }
    /// Drops the animation (disposing its atlas when that one is disposable) and the drawing.
    void dispose();

    /// The node the frames are drawn into.
    platform::Shape& shape() { return *m_node; }
    const platform::Shape& shape() const { return *m_node; }

protected:
    /// A non-looping animation of more than one frame reached its last frame.
    virtual void onAnimEnd() {}

    std::unique_ptr<platform::DisplayObject> releaseNode();
    void adoptNode(std::unique_ptr<platform::DisplayObject> node);

private:
    void forgetAnim();
    void draw();

    std::unique_ptr<platform::Shape> m_owned;
    platform::Shape* m_node;
    double m_width;
    double m_height;
    double m_sx = 0;
    double m_sy = 0;
    AnimData m_anim;
    unsigned m_index = 0;
    std::optional<std::string> m_fixedFrame;
    bool m_stopped = false;
    const SheetFrameData* m_lastDrawn = nullptr;
};

} // namespace mobile

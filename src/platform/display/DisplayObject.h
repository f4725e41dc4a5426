#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class Renderer;
class Stage;

/// A node of the display tree: placement (x, y, scale, rotation; a negative scale mirrors),
/// alpha, visibility, a colour transform, an optional rectangular mask, and the pointer flags.
/// Bubbling events travel up through the parents to the stage.
/// Subclasses draw their own content by overriding draw() and localBounds() (and
/// hitTestLocal() when their touchable area differs from their bounds); a text label is such a
/// subclass.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void setPosition(double x, double y) {
        m_x = x;
        m_y = y;
    }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double s) { m_scaleX = s; }
    void setScaleY(double s) { m_scaleY = s; }
    void setScale(double s) { m_scaleX = m_scaleY = s; }
    /// Degrees, clockwise on screen.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees) { m_rotation = degrees; }
    double alpha() const { return m_alpha; }
    void setAlpha(double a) { m_alpha = a; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    /// Width and height of the bounds in the parent's space (so scaled and mirrored).
    virtual double width() const;
    virtual double height() const;
    /// Scales the object so its width (height) in the parent's space becomes `w` (`h`); an empty
    /// object stays as it is.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& ct) { m_colorTransform = ct; }

    /// The mask: only what lies inside this rectangle (in this object's own coordinates) is
    /// drawn and can be touched. None by default.
    const std::optional<Rect>& maskRect() const { return m_maskRect; }
    void setMaskRect(std::optional<Rect> rect) { m_maskRect = rect; }

    /// A 4 x 5 colour matrix (as Texture::applyColorMatrix) applied to the object's whole
    /// picture, children included: it is drawn into a picture of its own each frame, which the
    /// matrix then changes. Meant for small objects (a greyed-out button). None by default.
    using ColorMatrix = std::array<double, 20>;
    const std::optional<ColorMatrix>& colorMatrixFilter() const { return m_colorMatrix; }
    void setColorMatrixFilter(std::optional<ColorMatrix> matrix);
    /// The filtered picture kept between frames; for the renderer.
    struct FilterCache;
    FilterCache& filterCache() const;

    /// False: the object itself never becomes the target of pointer events (its children still
    /// may). Objects that are not interactive by nature (bitmaps, shapes) pass their hits to
    /// their nearest interactive parent.
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool e) { m_mouseEnabled = e; }
    virtual bool isInteractive() const { return true; }

    DisplayObjectContainer* parent() const { return m_parent; }
    /// The stage this object is shown on, or null when it is not on one.
    Stage* stage() const;
    bool isOnStage() const { return stage() != nullptr; }
    /// The top of this object's tree (the stage when it is on one).
    const DisplayObject* root() const;

    /// Own placement as a matrix (scale, then rotation, then x/y).
    Matrix transformMatrix() const;
    /// From this object's space to the top of its tree (the stage's space when on stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The content's bounds in its own space, children included (containers); empty when there
    /// is nothing to draw.
    virtual Rect localBounds() const { return {}; }
    /// Bounds in `targetSpace` (null: the top of the tree), clipped by masks on the way.
    Rect getBounds(const DisplayObject* targetSpace) const;

    /// Whether the point (in the top-of-tree space) lies on this object: on its bounds, or with
    /// `shapeFlag` on its actual content (filled rectangles, children).
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
    /// Every visible object under the point (top-of-tree space), back to front, pointer flags
    /// ignored.
    std::vector<DisplayObject*> getObjectsUnderPoint(Point global);
    /// The object that should receive a pointer event at `global` (top-of-tree space):
    /// the topmost hit, moved up to an interactive, mouse-enabled ancestor, and to the highest
    /// ancestor that takes its children's hits (mouseChildren false). Null when nothing takes it.
    DisplayObject* hitTestTarget(Point global);

    /// Draws own content in local space through `renderer` (children are drawn by the renderer
    /// afterwards).
    virtual void draw(Renderer& renderer) const { (void)renderer; }

    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";

protected:
    EventDispatcher* bubbleParent() const override;
    /// Whether the own content (children aside) covers a point of local space. Default: the
    /// bounds.
    virtual bool hitTestLocal(Point local) const { return localBounds().contains(local); }

    /// The outcome of a pointer hit search below an object: `hit` says something was touched;
    /// `target` is who takes it, or null while a parent may still claim it (a bitmap's hit goes
    /// to its parent). A hit on a mouse-disabled object's own content is no hit: the pointer
    /// passes through to what lies below.
    struct HitResult {
        bool hit = false;
        DisplayObject* target = nullptr;
    };
    /// Searches in local space; containers override to search their children first.
    virtual HitResult findHit(Point local);
    /// Adds the visible objects under a local point, back to front; containers override.
    virtual void collectObjectsUnder(Point local, std::vector<DisplayObject*>& out);
    /// Visible, and inside the mask if there is one.
    bool acceptsPoint(Point local) const;
    /// Turns a point of the parent's space into this object's space.
    Point parentToLocal(Point p) const { return transformMatrix().inverted().transformPoint(p); }

private:
    friend class DisplayObjectContainer;
    std::string m_name;
    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0, m_alpha = 1;
    bool m_visible = true;
    bool m_mouseEnabled = true;
    ColorTransform m_colorTransform;
    std::optional<Rect> m_maskRect;
    std::optional<ColorMatrix> m_colorMatrix;
    mutable std::unique_ptr<FilterCache> m_filterCache;
    DisplayObjectContainer* m_parent = nullptr;
};

} // namespace platform

/*
 * Places an object in the display tree and answers questions about its position, size and hits.
 * Points and bounds pass between spaces through matrices built afresh from the parent chain on
 * each call, so there is no stored matrix to keep up to date. Hit tests turn the global point into
 * local space once, then apply visibility, mask and shape in that space.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FilterCache.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setColorMatrixFilter(std::optional<ColorMatrix> matrix) {
    m_colorMatrix = matrix;
    // Without a filter the cache has no use; changing to another matrix keeps it.
    if (!matrix)
        m_filterCache.reset();
}

DisplayObject::FilterCache& DisplayObject::filterCache() const {
    if (!m_filterCache)
        m_filterCache = std::make_unique<FilterCache>();
    return *m_filterCache;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return m_parent;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

Stage* DisplayObject::stage() const {
    // Null when the topmost ancestor is not a Stage, as for an object not yet added to one.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

Matrix DisplayObject::transformMatrix() const {
    return Matrix::compose(m_x, m_y, m_scaleX, m_scaleY, m_rotation);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transformMatrix();
    // The object's own matrix comes first, then each parent's going outwards; another order would
    // give wrong positions once a parent is scaled or rotated.
    for (const DisplayObject* p = m_parent; p; p = p->m_parent)
        m = m.concat(p->transformMatrix());
    return m;
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rect local = localBounds();
    // The mask is in local coordinates, so it must cut the bounds before they are transformed.
    if (m_maskRect)
        local = local.intersection(*m_maskRect);
    if (local.isEmpty())
        return {};
    // With no target space the result stays in global coordinates; otherwise it goes on from
    // global into the target's own space.
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace)
        toTarget = toTarget.concat(targetSpace->concatenatedMatrix().inverted());
    return toTarget.transformRect(local);
}

// Measured in the parent's space as the box round the transformed bounds: 100 wide at scale 2
// gives 200, and a quarter turn gives the scaled height instead.
double DisplayObject::width() const {
    Rect b = localBounds();
    return b.isEmpty() ? 0 : transformMatrix().transformRect(b).width;
}

double DisplayObject::height() const {
    Rect b = localBounds();
    return b.isEmpty() ? 0 : transformMatrix().transformRect(b).height;
}

void DisplayObject::setWidth(double w) {
    Rect b = localBounds();
    if (b.isEmpty())
        return;
    // The sign keeps a mirrored object mirrored: 50 wide at scale -1, set to 100, gets scale -2.
    // Rotation is not taken into account.
    double sign = m_scaleX < 0 ? -1 : 1;
    m_scaleX = sign * w / b.width;
}

void DisplayObject::setHeight(double h) {
    Rect b = localBounds();
    if (b.isEmpty())
        return;
    double sign = m_scaleY < 0 ? -1 : 1;
    m_scaleY = sign * h / b.height;
}

bool DisplayObject::acceptsPoint(Point local) const {
    return m_visible && (!m_maskRect || m_maskRect->contains(local));
}

// Tells three cases apart: a miss, a hit with this object as target, and a hit without a target,
// which leaves a non-interactive object's parent free to take it. An object with the mouse
// disabled reports a miss.
DisplayObject::HitResult DisplayObject::findHit(Point local) {
    if (!acceptsPoint(local) || !hitTestLocal(local))
        return {};
    if (!isInteractive())
        return {true, nullptr};
    if (!m_mouseEnabled)
        return {};
    return {true, this};
}

// Mouse settings play no part here, so non-interactive objects are listed as well.
void DisplayObject::collectObjectsUnder(Point local, std::vector<DisplayObject*>& out) {
    if (acceptsPoint(local) && hitTestLocal(local))
        out.push_back(this);
}

DisplayObject* DisplayObject::hitTestTarget(Point global) {
    // Hidden parents hide this object too, whatever its own flag says.
    for (const DisplayObject* p = m_parent; p; p = p->m_parent)
        if (!p->m_visible)
            return nullptr;
    return findHit(globalToLocal(global)).target;
}

std::vector<DisplayObject*> DisplayObject::getObjectsUnderPoint(Point global) {
    std::vector<DisplayObject*> out;
    collectObjectsUnder(globalToLocal(global), out);
    return out;
}

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
    // The box test does not look at the visible flag, while the shape test below leaves hidden
    // objects out.
    if (!shapeFlag)
        return getBounds(nullptr).contains(globalX, globalY);
    auto* self = const_cast<DisplayObject*>(this);
    return !self->getObjectsUnderPoint({globalX, globalY}).empty();
}

} // namespace platform

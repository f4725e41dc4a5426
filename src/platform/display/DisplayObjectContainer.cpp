/*
 * Keeps the order and ownership of a display tree: the child vector runs from bottom to top, and a
 * child's parent pointer changes together with its place there. Insertion alters the tree first
 * and tells listeners afterwards, while removal tells them first and detaches last, so the child
 * is still attached when either notice goes out. Listeners may move or destroy nodes, so work that
 * continues after a dispatch relies on life tokens and fresh index lookups. Hit searches walk the
 * vector from the top down; bounds and object collection walk it upwards.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
/// The subtree in drawing order, each with its life token, taken before any listener runs:
/// listeners may destroy or move nodes while the notices go out.
void collectSubtree(DisplayObject* node,
                    std::vector<std::pair<DisplayObject*, std::weak_ptr<const bool>>>& out) {
    out.emplace_back(node, node->lifeToken());
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(node))
        for (int i = 0; i < c->numChildren(); ++i)
            collectSubtree(c->getChildAt(i), out);
}

void notifySubtree(DisplayObject* node, const char* type, Stage* expectedStage) {
    std::vector<std::pair<DisplayObject*, std::weak_ptr<const bool>>> nodes;
    collectSubtree(node, nodes);
    // The token is tested before the pointer is used: once it has expired, n->stage() would read a
    // destroyed object.
    for (auto& [n, life] : nodes) {
        // A node taken off (or put on) the stage by an earlier listener has had its own notice.
        if (life.expired() || n->stage() != expectedStage)
            continue;
        n->dispatchEvent(Event(type));
    }
}
} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children go first, top to bottom, while their parent is still whole.
    while (!m_children.empty()) {
        // Moved out and popped first, so the vector no longer lists the child when its destructor
        // runs at the end of this pass. No removal events are sent on this path.
        auto child = std::move(m_children.back());
        m_children.pop_back();
        child->m_parent = nullptr;
    }
}

// Ownership arrives with the parameter, so a throw from one of the checks also destroys the child.
void DisplayObjectContainer::insertChild(std::unique_ptr<DisplayObject> child, int index) {
    if (!child)
        throw std::invalid_argument("addChild: null child");
    if (child->m_parent)
        throw std::logic_error("addChild: the child already has a parent");
    // Looks for the new child among this container's ancestors, itself included. A cycle would
    // make every walk up the parents endless.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this))
        throw std::invalid_argument("addChild: a container cannot hold itself or its parent");
    // With 3 children, 9 becomes 3 (on top) and -2 becomes 0 (bottom).
    index = std::clamp(index, 0, numChildren());
    DisplayObject* raw = child.get();
    raw->m_parent = this;
    m_children.insert(m_children.begin() + index, std::move(child));
    // The vector owns the child by now, so an "added" listener can remove and destroy it; raw may
    // be used again only if the token lives.
    auto life = raw->lifeToken();
    raw->dispatchEvent(Event(ADDED, true));
    if (life.expired())
        return;
    if (Stage* s = raw->stage())
        notifySubtree(raw, Event::ADDED_TO_STAGE, s);
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObject* existing) {
    return addChildAt(existing, numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObject* existing, int index) {
    if (!existing || !existing->m_parent)
        throw std::invalid_argument("addChild: only an object that has a parent can be moved");
    if (existing->m_parent == this) {
        // addChild() passes numChildren(), which is one too far for a child already counted here:
        // with 3 children, 3 becomes 2, the top. Unclamped, setChildIndex() would throw.
        setChildIndex(existing, std::clamp(index, 0, numChildren() - 1));
        return existing;
    }
    // The old parent sends its removal events here. If a listener takes the child elsewhere, the
    // result is null and the child stays where the listener put it.
    auto owned = existing->m_parent->removeChild(existing);
    if (owned)
        insertChild(std::move(owned), index);
    return existing;
}

// The index must be valid, as it is not checked here. Moving the pointer out first leaves an empty
// slot for erase(), which would otherwise destroy the child.
std::unique_ptr<DisplayObject> DisplayObjectContainer::detachAt(int index) {
    auto owned = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    owned->m_parent = nullptr;
    return owned;
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    auto life = child->lifeToken();
    // A listener may destroy this container too, after which m_children must not be read.
    auto self = lifeToken();
    child->dispatchEvent(Event(REMOVED, true));
    if (Stage* s = child->stage(); s && !life.expired())
        notifySubtree(child, Event::REMOVED_FROM_STAGE, s);
    if (life.expired() || self.expired())
        return nullptr;
    // Listeners may have moved the child; take it from where it is now, if still ours.
    index = getChildIndex(child);
    // If a listener removed the sibling at 0, a child first found at 1 is now taken from 0. If it
    // has another parent, that parent keeps it.
    return index < 0 ? nullptr : detachAt(index);
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    DisplayObject* child = getChildAt(index);
    if (!child)
        throw std::out_of_range("removeChildAt: index out of range");
    return removeChild(child);
}

void DisplayObjectContainer::removeChildren() {
    while (!m_children.empty()) {
        auto self = lifeToken();
        // The returned pointer is dropped, which destroys the child. The token is checked before
        // the loop condition reads m_children again.
        removeChild(m_children.back().get());
        if (self.expired())
            return;
    }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : m_children)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (!child || child->parent() != this)
        return -1;
    // From the top: the newest child is the one most often taken off again.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (m_children[i].get() == child)
            return i;
    return -1;
}

// The index is the child's final place, counted after it is taken out: moving A to 2 in A B C D
// leaves B C D, then gives B C A D. No events are sent.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0)
        throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index out of range");
    auto owned = std::move(m_children[from]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, std::move(owned));
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0)
        throw std::invalid_argument("swapChildren: not a child of this container");
    std::swap(m_children[ia], m_children[ib]);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* p = object; p; p = p->parent())
        if (p == this)
            return true;
    return false;
}

Rect DisplayObjectContainer::localBounds() const {
    Rect r = ownContentBounds();
    for (const auto& c : m_children) {
        // The mask is in the child's own coordinates, so it clips before the child's transform is
        // applied. Hidden children count too.
        Rect b = c->localBounds();
        if (c->maskRect())
            b = b.intersection(*c->maskRect());
        // Emptiness is tested before transforming, because a 0 by 10 strip turned 45 degrees would
        // get a box of about 7 by 7.
        if (!b.isEmpty())
            r = r.united(c->transformMatrix().transformRect(b));
    }
    return r;
}

// The inherited test uses the bounds, which would make the gaps between children touchable.
bool DisplayObjectContainer::hitTestLocal(Point) const {
    return false;
}

DisplayObject::HitResult DisplayObjectContainer::findHit(Point local) {
    if (!acceptsPoint(local))
        return {};
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = m_children[i].get();
        HitResult r = child->findHit(child->parentToLocal(local));
        if (!r.hit)
            continue;
        if (!m_mouseChildren) {
            // The container takes its children's hits, or lets them through when disabled.
            if (mouseEnabled())
                return {true, this};
            // Lower siblings in this container are not tried; the caller's search goes on beneath
            // the container.
            return {};
        }
        // A disabled container leaves the target null but still reports the hit, so an ancestor
        // further up can claim it.
        if (!r.target && mouseEnabled())
            r.target = this;
        return r;
    }
    // Own content comes last because the children are drawn above it.
    if (hitTestLocal(local)) {
        if (mouseEnabled())
            return {true, this};
    }
    return {};
}

void DisplayObjectContainer::collectObjectsUnder(Point local, std::vector<DisplayObject*>& out) {
    if (!acceptsPoint(local))
        return;
    // Adding itself before its children keeps the list back to front.
    if (hitTestLocal(local))
        out.push_back(this);
    for (const auto& c : m_children)
        c->collectObjectsUnder(c->parentToLocal(local), out);
}

} // namespace platform

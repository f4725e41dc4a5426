#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// A display object that owns an ordered list of children; later children are drawn above
/// earlier ones. Adding a child to a container on the stage sends "addedToStage" to the child
/// and every object below it; removing it sends "removedFromStage" the same way, before the
/// child leaves (so it can still reach its stage). Both happen for a whole subtree.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Takes ownership and puts the child on top; returns it for further set-up.
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        insertChild(std::move(child), numChildren());
        return raw;
    }
    /// Index 0 is the bottom; an index past the end puts the child on top.
    template <class T> T* addChildAt(std::unique_ptr<T> child, int index) {
        T* raw = child.get();
        insertChild(std::move(child), index);
        return raw;
    }
    /// Moves an object that already has a parent (anywhere) into this container, on top or at
    /// `index`. Moving a child of this container to the top re-orders it without stage events.
    DisplayObject* addChild(DisplayObject* existing);
    DisplayObject* addChildAt(DisplayObject* existing, int index);

    /// Takes the child out and hands it back; drop the result to destroy it. Null when it is not
    /// a child (or a "removedFromStage" listener took it elsewhere).
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    /// Removes and destroys every child.
    void removeChildren();

    int numChildren() const { return static_cast<int>(m_children.size()); }
    /// Null when out of range.
    DisplayObject* getChildAt(int index) const;
    /// The first child with that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    /// Throws std::out_of_range for a bad index or std::invalid_argument for a stranger.
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    /// True for the container itself and anything below it.
    bool contains(const DisplayObject* object) const;

    /// False: hits on children go to this container instead.
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool m) { m_mouseChildren = m; }

    Rect localBounds() const override;

protected:
    /// Subclasses with content of their own (graphics) add it here.
    virtual Rect ownContentBounds() const { return {}; }
    bool hitTestLocal(Point local) const override;
    HitResult findHit(Point local) override;
    void collectObjectsUnder(Point local, std::vector<DisplayObject*>& out) override;

private:
    void insertChild(std::unique_ptr<DisplayObject> child, int index);
    /// Detaches the owned pointer at an index; no events.
    std::unique_ptr<DisplayObject> detachAt(int index);

    std::vector<std::unique_ptr<DisplayObject>> m_children;
    bool m_mouseChildren = true;
};

} // namespace platform

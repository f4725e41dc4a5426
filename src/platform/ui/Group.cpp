/*
 * Hands measuring and placing to an exchangeable layout and asks for a new pass when the layout or
 * the direct children change. Scroll positions and content size are plain values here that
 * announce real changes by event.
 */
#include "platform/ui/Group.h"

namespace platform {

Group::Group() : Group(std::make_unique<BasicLayout>()) {}

Group::Group(std::unique_ptr<LayoutBase> layout) {
    setLayout(std::move(layout));
    auto relayout = [this](Event& e) {
        auto* child = dynamic_cast<DisplayObject*>(e.target());
        // Events whose target sits deeper in the tree are passed over, since the layout places
        // only direct children.
        if (child && child->parent() == this) {
            invalidateSize();
            invalidateDisplayList();
        }
    };
    addEventListener(ADDED, relayout);
    addEventListener(REMOVED, relayout);
}

Group::~Group() = default;

void Group::setLayout(std::unique_ptr<LayoutBase> layout) {
    if (!layout)
        layout = std::make_unique<BasicLayout>();
    // The old layout lets go of the group before the assignment below destroys it.
    if (m_layout)
        m_layout->setTarget(nullptr);
    m_layout = std::move(layout);
    m_layout->setTarget(this);
    invalidateSize();
    invalidateDisplayList();
}

void Group::setContentSize(double w, double h) {
    if (w == m_contentWidth && h == m_contentHeight)
        return;
    m_contentWidth = w;
    m_contentHeight = h;
    dispatchEvent(Event(CONTENT_SIZE_CHANGE));
}

void Group::setHorizontalScrollPosition(double v) {
    if (v == m_hsp)
        return;
    m_hsp = v;
    dispatchEvent(Event(SCROLL_POSITION_CHANGE));
}

void Group::setVerticalScrollPosition(double v) {
    if (v == m_vsp)
        return;
    m_vsp = v;
    dispatchEvent(Event(SCROLL_POSITION_CHANGE));
}

void Group::measure() {
    m_layout->measure();
}

void Group::updateDisplayList(double width, double height) {
    m_layout->updateDisplayList(width, height);
}

} // namespace platform

/*
 * Keeps one content group alive while skins come and go. m_parked owns the group at first;
 * placeGroup() then moves it between this component and a skin's part, and m_inSkin records
 * whether a part holds it. m_group points at the same object throughout, so elements can be added
 * before there is a skin.
 */
#include "platform/ui/SkinnableContainer.h"

namespace platform {

SkinnableContainer::SkinnableContainer() : m_parked(std::make_unique<Group>()) {
    m_group = m_parked.get();
    m_group->setName("contentGroup");
}

SkinnableContainer::~SkinnableContainer() = default;

void SkinnableContainer::placeGroup(DisplayObjectContainer* holder) {
    std::unique_ptr<DisplayObject> owned;
    // The move empties m_parked, so later calls take the group from its parent.
    if (m_parked)
        owned = std::move(m_parked);
    else if (m_group->parent())
        owned = m_group->parent()->removeChild(m_group);
    if (!owned)
        return;
    holder->addChild(std::move(owned));
}

void SkinnableContainer::createChildren() {
    SkinnableComponent::createChildren();
    if (m_parked && !m_inSkin)
        placeGroup(this);
}

void SkinnableContainer::partAdded(const std::string& name, DisplayObject* instance) {
    SkinnableComponent::partAdded(name, instance);
    auto* holder = dynamic_cast<DisplayObjectContainer*>(instance);
    if (name != "contentGroup" || !holder)
        return;
    m_inSkin = true;
    placeGroup(holder);
    m_group->setPercentWidth(100);
    m_group->setPercentHeight(100);
}

void SkinnableContainer::partRemoved(const std::string& name, DisplayObject* instance) {
    SkinnableComponent::partRemoved(name, instance);
    if (name != "contentGroup" || !m_inSkin)
        return;
    // The percent sizes made the group fill the part. As a direct child it is sized by
    // updateDisplayList() instead. detachSkin() calls this before it removes the skin, so the
    // content is not lost with it.
    m_inSkin = false;
    m_group->setPercentWidth(std::nullopt);
    m_group->setPercentHeight(std::nullopt);
    placeGroup(this);
}

void SkinnableContainer::measure() {
    if (skin()) {
        SkinnableComponent::measure();
        return;
    }
    setMeasuredSize(m_group->getExplicitOrMeasuredWidth(), m_group->getExplicitOrMeasuredHeight());
    setMeasuredMinSize(m_group->measuredMinWidth(), m_group->measuredMinHeight());
}

void SkinnableContainer::updateDisplayList(double width, double height) {
    SkinnableComponent::updateDisplayList(width, height);
    // Also true under a skin that names no "contentGroup" part.
    if (!m_inSkin && m_group->parent() == this) {
        m_group->setLayoutBoundsSize(width, height);
        m_group->setPosition(0, 0);
    }
}

} // namespace platform

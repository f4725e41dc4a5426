/*
 * Turns the "skinClass" style into a live skin. Style and state changes only raise flags and ask
 * for a properties pass; commitProperties() then swaps the skin first and sends the state second,
 * so a new skin gets its state in the same pass. Once there is a skin, the component measures as
 * large as it and stretches it over its own area.
 */
#include "platform/ui/SkinnableComponent.h"

#include <stdexcept>

namespace platform {

SkinnableComponent::~SkinnableComponent() = default;

void SkinnableComponent::invalidateSkinState() {
    m_skinStateInvalid = true;
    invalidateProperties();
}

void SkinnableComponent::styleChanged(const std::string& key) {
    UIComponent::styleChanged(key);
    // An empty key stands for every key, and a new style name can bring another "skinClass".
    if (key.empty() || key == "skinClass" || key == "styleName") {
        m_skinChanged = true;
        invalidateProperties();
    }
}

void SkinnableComponent::commitProperties() {
    UIComponent::commitProperties();
    if (m_skinChanged) {
        m_skinChanged = false;
        ClassFactory factory = styleClass(getStyle("skinClass"));
        // The same class name keeps the current skin; an empty factory after a named one only
        // detaches.
        if (factory.name != m_skinClassName || (factory && !m_skin)) {
            detachSkin();
            m_skinClassName = factory.name;
            if (factory) {
                auto made = factory.create();
                auto* skin = dynamic_cast<Skin*>(made.get());
                if (!skin)
                    throw std::logic_error("skin class " + factory.name + " makes no skin");
                made.release();
                attachSkin(std::unique_ptr<Skin>(skin));
            }
        }
    }
    // Without a skin the flag stays set.
    if (m_skinStateInvalid && m_skin) {
        m_skinStateInvalid = false;
        m_skin->setCurrentState(getCurrentSkinState());
    }
}

void SkinnableComponent::attachSkin(std::unique_ptr<Skin> skin) {
    // The host is set before insertion, so code that runs while the skin is being added can
    // already reach it.
    skin->setHostComponent(this);
    m_skin = addChildAt(std::move(skin), 0);
    for (const SkinPart& p : skinParts()) {
        DisplayObject* instance = m_skin->part(p.name);
        if (instance)
            partAdded(p.name, instance);
        else if (p.required)
            throw std::logic_error("required skin part " + p.name + " not found in " +
                                   m_skinClassName);
    }
    m_skinStateInvalid = true;
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::detachSkin() {
    if (!m_skin)
        return;
    // Parts are handed back while the skin still exists, so partRemoved() can move content out
    // before removeChild() gives up the skin.
    for (const SkinPart& p : skinParts())
        if (DisplayObject* instance = m_skin->part(p.name))
            partRemoved(p.name, instance);
    Skin* old = m_skin;
    m_skin = nullptr;
    old->setHostComponent(nullptr);
    removeChild(old);
}

void SkinnableComponent::measure() {
    if (!m_skin) {
        UIComponent::measure();
        return;
    }
    setMeasuredSize(m_skin->getExplicitOrMeasuredWidth(), m_skin->getExplicitOrMeasuredHeight());
    setMeasuredMinSize(m_skin->explicitWidth().value_or(m_skin->measuredMinWidth()),
                       m_skin->explicitHeight().value_or(m_skin->measuredMinHeight()));
}

void SkinnableComponent::updateDisplayList(double width, double height) {
    if (m_skin) {
        m_skin->setLayoutBoundsSize(width, height);
        m_skin->setPosition(0, 0);
    }
}

} // namespace platform

/*
 * Compares the state before and after the base call, so a repeated name commits nothing;
 * unregistered part names give null.
 */
#include "platform/ui/Skin.h"

namespace platform {

void Skin::setCurrentState(const std::string& name) {
    std::string old = currentState();
    UIComponent::setCurrentState(name);
    if (currentState() != old)
        commitCurrentState();
}

DisplayObject* Skin::part(const std::string& name) const {
    auto it = m_parts.find(name);
    return it == m_parts.end() ? nullptr : it->second;
}

} // namespace platform

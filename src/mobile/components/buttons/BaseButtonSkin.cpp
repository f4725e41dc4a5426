/*
 * State changes only flag a possible change of look, and the opacity is set in the next
 * commitProperties pass.
 */
#include "mobile/components/buttons/BaseButtonSkin.h"

#include "platform/ui/SkinnableComponent.h"

namespace mobile {

namespace {
// Matches part of the name, so a compound state such as "disabledAndSelected" counts too.
bool isDisabled(const std::string& state) {
    return state.find("disabled") != std::string::npos;
}
} // namespace

void BaseButtonSkin::setCurrentState(const std::string& name) {
    // Must run before the base call, while currentState() is still the old state. The first
    // assignment counts as a change.
    if (!m_stateAssigned || isDisabled(currentState()) != isDisabled(name)) {
        m_stateAssigned = true;
        m_disabledLookChanged = true;
        invalidateProperties();
    }
    SoundAwareSkin::setCurrentState(name);
}

void BaseButtonSkin::commitProperties() {
    SoundAwareSkin::commitProperties();
    if (!m_disabledLookChanged)
        return;
    m_disabledLookChanged = false;
    // The state name only triggers the update; the host's enabled flag decides the opacity.
    if (platform::SkinnableComponent* host = hostComponent())
        setAlpha(host->enabled() ? 1.0 : DISABLED_ALPHA);
}

void BaseButtonSkin::measure() {
    setMeasuredSize(0, 0);
    setMeasuredMinSize(0, 0);
}

void BaseButtonSkin::commitCurrentState_setupSound() {
    if (platform::SkinnableComponent* host = hostComponent(); host && currentState() == "down")
        commitSound(host->getStyle("clickSound"));
}

} // namespace mobile

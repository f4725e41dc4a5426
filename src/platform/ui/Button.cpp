/*
 * Turns mouse events into two flags, pressed and hovered, from which getCurrentSkinState() works
 * out the state name whenever the skin state is invalidated. Clicks arrive separately and go
 * through buttonClicked(), which ToggleButton overrides to flip its selection. The label text is
 * kept in the button, so it can be set before a skin exists and survives a change of skin.
 */
#include "platform/ui/Button.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Label.h"

namespace platform {

Button::Button() {
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
        if (!enabled())
            return;
        m_pressed = true;
        // Set here too, so that isDown() holds even if no roll over came before the press.
        m_hovered = true;
        // The release is awaited on the stage because the pointer may have left the button by
        // then.
        if (Stage* s = stage())
            m_stageUp = ScopedListener(*s, MouseEvent::MOUSE_UP, [this](Event&) { release(); });
        invalidateSkinState();
    });
    addEventListener(MouseEvent::ROLL_OVER, [this](Event&) {
        m_hovered = true;
        invalidateSkinState();
    });
    addEventListener(MouseEvent::ROLL_OUT, [this](Event&) {
        m_hovered = false;
        invalidateSkinState();
    });
    // Above any listener of the game: a disabled button's click goes nowhere.
    addEventListener(
        MouseEvent::CLICK,
        [this](Event& e) {
            if (e.target() != this)
                return;
            if (!enabled()) {
                // With priority 1000 this listener runs before those of lower priority, so
                // stopping here keeps the click from them.
                e.stopImmediatePropagation();
                return;
            }
            buttonClicked();
        },
        1000);
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) {
        // Removal in the middle of a press ends the press, so the button does not come back
        // looking held or hovered.
        m_stageUp.reset();
        m_pressed = m_hovered = false;
        invalidateSkinState();
    });
}

Button::~Button() = default;

void Button::release() {
    m_stageUp.reset();
    m_pressed = false;
    invalidateSkinState();
}

void Button::setLabel(std::string label) {
    if (label == m_label)
        return;
    m_label = std::move(label);
    if (m_labelDisplay)
        m_labelDisplay->setText(m_label);
    invalidateSize();
}

void Button::setEnabled(bool e) {
    SkinnableComponent::setEnabled(e);
    // Repeated after the base call, so the children stay out of hit testing whatever the base
    // sets.
    setMouseChildren(false);
    if (!e) {
        m_stageUp.reset();
        m_pressed = false;
    }
}

std::string Button::getCurrentSkinState() const {
    if (!enabled())
        return "disabled";
    // The order decides: disabled beats down, and down beats over. A press dragged outside has
    // m_hovered false and so gives "up".
    if (isDown())
        return "down";
    return m_hovered && !m_pressed ? "over" : "up";
}

void Button::partAdded(const std::string& name, DisplayObject* instance) {
    if (name == "labelDisplay") {
        m_labelDisplay = dynamic_cast<Label*>(instance);
        if (m_labelDisplay)
            m_labelDisplay->setText(m_label);
    }
}

void Button::partRemoved(const std::string& name, DisplayObject*) {
    // The part goes with its skin, so the pointer is cleared before setLabel() could use it again.
    if (name == "labelDisplay")
        m_labelDisplay = nullptr;
}

void ToggleButton::setSelected(bool s) {
    if (s == m_selected)
        return;
    m_selected = s;
    invalidateSkinState();
}

void ToggleButton::buttonClicked() {
    // The selection flips before the event, so listeners read the new value. Calling setSelected()
    // directly sends no "change".
    setSelected(!m_selected);
    dispatchEvent(Event(Event::CHANGE));
}

std::string ToggleButton::getCurrentSkinState() const {
    std::string base = Button::getCurrentSkinState();
    return m_selected ? base + "AndSelected" : base;
}

} // namespace platform

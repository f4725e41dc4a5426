#pragma once

#include "platform/core/EventDispatcher.h"

namespace platform {

class Button;
class DisplayObject;
class UIContext;

/// Enter and Space on the desktop: a press clicks the button under the mouse pointer, else the
/// default button (Button::setDefault) of what is on top: the topmost modal popup while one is
/// open, else the stage. A key that a handler took (its default prevented) or a focused text
/// field presses nothing, nor does a key held down and repeating.
class KeyButtonPress {
public:
    explicit KeyButtonPress(UIContext& context);
    ~KeyButtonPress();
    KeyButtonPress(const KeyButtonPress&) = delete;
    KeyButtonPress& operator=(const KeyButtonPress&) = delete;

    /// The button a press would click now; null when none.
    Button* target() const;

private:
    void onKeyDown(Event& e);
    Button* underPointer() const;

    UIContext& m_context;
    ScopedListener m_keyDown;
    ScopedListener m_popupKeyDown;
};

} // namespace platform

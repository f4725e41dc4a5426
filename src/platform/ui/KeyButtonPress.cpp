#include "platform/ui/KeyButtonPress.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIContext.h"

namespace platform {

namespace {
bool shown(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0)
            return false;
    return true;
}

Button* defaultIn(DisplayObject& o) {
    if (!o.visible())
        return nullptr;
    if (auto* b = dynamic_cast<Button*>(&o))
        return b->isDefault() && b->enabled() ? b : nullptr;
    auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
    // The last one drawn is the one on top.
    for (int i = c ? c->numChildren() - 1 : -1; i >= 0; --i)
        if (Button* b = defaultIn(*c->getChildAt(i)))
            return b;
    return nullptr;
}

bool inside(const DisplayObject* o, const DisplayObject* root) {
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}
} // namespace

KeyButtonPress::KeyButtonPress(UIContext& context) : m_context(context) {
    // Last among the key handlers, so that screens and popups may take the key first.
    m_keyDown = ScopedListener(
        context.stage(), KeyboardEvent::KEY_DOWN, [this](Event& e) { onKeyDown(e); }, -100);
    // Under a modal popup the key is handed to the popup alone and stopped when its copy comes
    // back up to the stage: the copy is taken just before it stops.
    m_popupKeyDown = ScopedListener(
        context.stage(), KeyboardEvent::KEY_DOWN,
        [this](Event& e) {
            DisplayObject* modal = m_context.popUps().topModalPopUp();
            if (modal && inside(dynamic_cast<DisplayObject*>(e.target()), modal))
                onKeyDown(e);
        },
        PopUpManager::KEY_GUARD_PRIORITY + 1);
}

KeyButtonPress::~KeyButtonPress() = default;

Button* KeyButtonPress::underPointer() const {
    Stage& stage = m_context.stage();
    DisplayObject* top = stage.hoverTarget();
    for (DisplayObject* o = top; o; o = o->parent())
        if (auto* b = dynamic_cast<Button*>(o))
            return b->enabled() && shown(*b) ? b : nullptr;
    return nullptr;
}

Button* KeyButtonPress::target() const {
    DisplayObject* modal = m_context.popUps().topModalPopUp();
    Button* hovered = underPointer();
    // Under a modal popup only the popup's own buttons can be pressed.
    if (hovered && (!modal || inside(hovered, modal)))
        return hovered;
    Button* fallback = defaultIn(modal ? *modal : static_cast<DisplayObject&>(m_context.stage()));
    return fallback && shown(*fallback) ? fallback : nullptr;
}

void KeyButtonPress::onKeyDown(Event& e) {
    auto& key = static_cast<KeyboardEvent&>(e);
    if ((key.keyCode != Keyboard::ENTER && key.keyCode != Keyboard::SPACE) || key.repeat ||
        key.isDefaultPrevented())
        return;
    if (dynamic_cast<TextInput*>(m_context.stage().focus()))
        return;
    Button* button = target();
    if (!button)
        return;
    Rect b = button->getBounds(&m_context.stage());
    Point at{b.x + b.width / 2, b.y + b.height / 2};
    Point local = button->globalToLocal(at);
    MouseEvent click(MouseEvent::CLICK, at.x, at.y, local.x, local.y, false);
    button->dispatchEvent(click);
}

} // namespace platform

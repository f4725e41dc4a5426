/*
 * Keeps a list of open popups beside one layer sprite on the stage, and steers focus and keys to
 * the topmost modal one. add() puts the blocker and popup into the layer and records them;
 * removePopUp() undoes that, then focuses the next modal popup or restores the focus saved when
 * the first one opened. Popups and parents can be destroyed elsewhere, so entries pair raw
 * pointers with life tokens, and add(), centerPopUp() and removePopUp() drop dead entries first.
 */
#include "platform/ui/PopUpManager.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

PopUpManager::PopUpManager(UIContext& context) : m_context(context) {
    auto layer = std::make_unique<Sprite>();
    layer->setName("popUpLayer");
    m_layer = context.stage().addChild(std::move(layer));
    m_layerLife = m_layer->lifeToken();
    auto guard = [this](Event& e) { guardKey(e); };
    EventDispatcher& capture = context.stage().keyCapture();
    m_keyDown = ScopedListener(capture, KeyboardEvent::KEY_DOWN, guard, KEY_GUARD_PRIORITY);
    m_keyUp = ScopedListener(capture, KeyboardEvent::KEY_UP, guard, KEY_GUARD_PRIORITY);
    // The copy handed to a popup bubbles up to the stage; it stops there.
    auto stopCopy = [this](Event& e) {
        // True only while guardKey() is dispatching, so ordinary keys pass through here when no
        // modal popup is open.
        if (m_handingOver)
            e.stopImmediatePropagation();
    };
    m_copyDown =
        ScopedListener(context.stage(), KeyboardEvent::KEY_DOWN, stopCopy, KEY_GUARD_PRIORITY);
    m_copyUp = ScopedListener(context.stage(), KeyboardEvent::KEY_UP, stopCopy, KEY_GUARD_PRIORITY);
}

PopUpManager::~PopUpManager() {
    m_keyDown.reset();
    m_keyUp.reset();
    m_copyDown.reset();
    m_copyUp.reset();
    // The token is tested before the pointer is used, as the layer may already have been destroyed
    // with the stage.
    if (!m_layerLife.expired() && m_layer->parent())
        m_layer->parent()->removeChild(m_layer);
}

void PopUpManager::prune() {
    std::erase_if(m_entries, [](const Entry& e) { return e.life.expired(); });
}

void PopUpManager::add(std::unique_ptr<DisplayObject> popup, DisplayObject* parent, bool modal) {
    prune();
    Stage& stage = m_context.stage();
    // The layer stays above whatever was added to the stage since.
    if (stage.getChildIndex(m_layer) != stage.numChildren() - 1)
        stage.setChildIndex(m_layer, stage.numChildren() - 1);
    Sprite* blocker = nullptr;
    if (modal) {
        auto b = std::make_unique<Sprite>();
        b->setName("modalBlocker");
        b->graphics().beginFill(m_modalColor, m_modalAlpha);
        b->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
        b->graphics().endFill();
        // Added before the popup, so it lies just beneath it and above the popups opened earlier.
        blocker = m_layer->addChild(std::move(b));
        // The new popup is not in the list yet, so zero means it is the first modal one. A second
        // modal popup leaves the saved focus alone; otherwise the first popup would be saved in
        // its place.
        if (modalCount() == 0) {
            m_savedFocus = stage.focus();
            m_savedFocusLife =
                m_savedFocus ? m_savedFocus->lifeToken() : std::weak_ptr<const bool>{};
        }
    }
    DisplayObject* raw = popup.get();
    // Recorded before the popup joins the layer, so contains() and the key guard already know it
    // by then.
    m_entries.push_back({raw, raw->lifeToken(), blocker, parent,
                         parent ? parent->lifeToken() : std::weak_ptr<const bool>{}});
    m_layer->addChild(std::move(popup));
    if (modal)
        focusTop();
}

void PopUpManager::centerPopUp(DisplayObject* popup) {
    prune();
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return e.popup == popup; });
    if (it == m_entries.end())
        return;
    Stage& stage = m_context.stage();
    Rect area{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    // A parent that is gone or off the stage is passed over, and the popup is centred on the
    // stage.
    if (it->parent && !it->parentLife.expired() && it->parent->stage()) {
        Rect r = it->parent->getBounds(&stage);
        if (auto* c = dynamic_cast<UIComponent*>(it->parent)) {
            c->validateNow();
            Point origin = c->localToGlobal({0, 0});
            // For a component the laid-out box replaces the drawn bounds, which may differ from
            // it.
            r = {origin.x, origin.y, c->width() * c->scaleX(), c->height() * c->scaleY()};
        }
        if (!r.isEmpty())
            area = r;
    }
    double w, h;
    if (auto* c = dynamic_cast<UIComponent*>(popup)) {
        c->validateNow();
        w = c->width() * c->scaleX();
        h = c->height() * c->scaleY();
    } else {
        Rect b = popup->getBounds(m_layer);
        w = b.width;
        h = b.height;
    }
    // An area 800 wide at x 0 and a popup 301 wide give 249.5, rounded to 250, so the popup sits
    // on whole units. A popup larger than the area sticks out equally on both sides.
    popup->setPosition(std::round(area.x + (area.width - w) / 2),
                       std::round(area.y + (area.height - h) / 2));
}

bool PopUpManager::removePopUp(DisplayObject* popup) {
    prune();
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return e.popup == popup; });
    if (it == m_entries.end())
        return false;
    // Copied out first, because erasing invalidates the iterator. The entry goes before the focus
    // is chosen, so modalCount() and topModalPopUp() no longer see this popup.
    Sprite* blocker = it->blocker;
    m_entries.erase(it);
    // Ownership passes to the layout manager, so the popup outlives a handler of its own that
    // called this.
    if (auto owned = m_layer->removeChild(popup))
        m_context.layoutManager().disposeLater(std::move(owned));
    if (blocker)
        m_layer->removeChild(blocker);
    if (modalCount() > 0)
        focusTop();
    else if (blocker) {
        Stage& stage = m_context.stage();
        // Runs only when the last modal popup closes; closing a non-modal one with no modal open
        // leaves the focus alone. A saved object that has died since gives a null focus.
        stage.setFocus(m_savedFocusLife.expired() ? nullptr : m_savedFocus);
        m_savedFocus = nullptr;
    }
    return true;
}

int PopUpManager::modalCount() const {
    // A blocker is what marks an entry as modal.
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const Entry& e) { return e.blocker && !e.life.expired(); }));
}

DisplayObject* PopUpManager::topPopUp() const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (!it->life.expired())
            return it->popup;
    return nullptr;
}

DisplayObject* PopUpManager::topModalPopUp() const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (it->blocker && !it->life.expired())
            return it->popup;
    return nullptr;
}

bool PopUpManager::contains(const DisplayObject* popup) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.popup == popup && !e.life.expired(); });
}

void PopUpManager::focusTop() {
    if (DisplayObject* top = topModalPopUp())
        m_context.stage().setFocus(top);
}

void PopUpManager::guardKey(Event& e) {
    DisplayObject* top = topModalPopUp();
    // The flag keeps the guard from handing over the copy it is itself dispatching.
    if (!top || m_handingOver)
        return;
    // Keys go to the top popup alone, before the focus or any other listener sees them.
    auto& key = static_cast<KeyboardEvent&>(e);
    KeyboardEvent copy(key.type(), key.keyCode, key.charCode, key.repeat);
    m_handingOver = true;
    bool allowed = top->dispatchEvent(copy);
    m_handingOver = false;
    // The copy is a separate event, so a default prevented on it is carried back to the original
    // here. The popup may have closed itself during the dispatch, so top is not used again.
    if (!allowed || key.keyCode == Keyboard::BACK)
        e.preventDefault();
    e.stopImmediatePropagation();
}

} // namespace platform

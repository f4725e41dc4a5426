/*
 * Turns pointer, wheel, key and text input into events on display objects. A press stores a record
 * under its pointer id, moves update it and the end removes it, while a single mouse hover is
 * shared by primary pointers and plain mouse movement. On a press or move, roll events go out
 * before the touch and mouse events. Listeners may destroy objects during a dispatch, so targets
 * that must outlast one are held as a Ref, a pointer paired with a life token, and looked up again
 * afterwards.
 */
#include "platform/display/Stage.h"

#include "platform/display/TextEvent.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<DisplayObject*> chainOf(DisplayObject* o) {
    std::vector<DisplayObject*> chain;
    for (DisplayObject* p = o; p; p = p->parent())
        chain.push_back(p);
    return chain; // deepest first
}

bool inChain(const std::vector<DisplayObject*>& chain, DisplayObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}
} // namespace

Stage::Stage(int width, int height) : m_width(width), m_height(height) {}
Stage::~Stage() = default;

// A default Ref has an empty token, which counts as expired, so it also reads as null.
DisplayObject* Stage::Ref::get() const {
    return life.expired() ? nullptr : object;
}

void Stage::setStageSize(int width, int height) {
    m_width = width;
    m_height = height;
}

// An object taken off this stage stays stored but reads as null, so keys go to the stage until it
// is back or another focus is set.
DisplayObject* Stage::focus() const {
    DisplayObject* f = m_focus.get();
    return f && f->stage() == this ? f : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    m_focus = object ? Ref{object, object->lifeToken()} : Ref{};
}

Rect Stage::localBounds() const {
    return {0, 0, double(m_width), double(m_height)};
}

DisplayObject::HitResult Stage::findHit(Point local) {
    HitResult r = DisplayObjectContainer::findHit(local);
    // Empty parts of the screen belong to the stage, as do hits nobody below wants.
    if (!r.target)
        r = {true, this};
    return r;
}

// Never null, so callers may take the target's life token without a check.
DisplayObject* Stage::targetAt(double x, double y) {
    DisplayObject* t = hitTestTarget({x, y});
    return t ? t : this;
}

void Stage::sendTouch(const char* type, DisplayObject* target, int id, Point at, bool primary) {
    Point local = target->globalToLocal(at);
    TouchEvent e(type, id, at.x, at.y, local.x, local.y, primary);
    target->dispatchEvent(e);
}

void Stage::sendMouse(const char* type, DisplayObject* target, Point at, bool buttonDown) {
    Point local = target->globalToLocal(at);
    MouseEvent e(type, at.x, at.y, local.x, local.y, buttonDown);
    target->dispatchEvent(e);
}

// Either end may be null, which gives an empty chain and rolls the whole other chain. Ancestors
// common to both hear nothing: going from A to B inside the same panel sends roll-out to A and
// roll-over to B, but none to the panel or the stage.
void Stage::rollBetween(DisplayObject* from, DisplayObject* to, int id, bool mouse, Point at) {
    if (from == to)
        return;
    std::vector<DisplayObject*> oldChain = chainOf(from), newChain = chainOf(to);
    // Collect life tokens first: roll listeners may destroy objects of either chain.
    std::vector<std::weak_ptr<const bool>> oldLife, newLife;
    for (auto* o : oldChain)
        oldLife.push_back(o->lifeToken());
    for (auto* o : newChain)
        newLife.push_back(o->lifeToken());
    auto send = [&](DisplayObject* o, bool over, DisplayObject* related) {
        Point local = o->globalToLocal(at);
        if (mouse) {
            MouseEvent e(over ? MouseEvent::ROLL_OVER : MouseEvent::ROLL_OUT, at.x, at.y, local.x,
                         local.y, false, false);
            e.relatedObject = related;
            o->dispatchEvent(e);
        } else {
            TouchEvent e(over ? TouchEvent::TOUCH_ROLL_OVER : TouchEvent::TOUCH_ROLL_OUT, id, at.x,
                         at.y, local.x, local.y, id == 0, false);
            o->dispatchEvent(e);
        }
    };
    // Roll-outs run from the deepest object outwards, then roll-overs from the outermost inwards.
    // Both use the chains as they were on entry, whatever listeners do to the tree meanwhile.
    for (size_t i = 0; i < oldChain.size(); ++i)
        if (!oldLife[i].expired() && !inChain(newChain, oldChain[i]))
            send(oldChain[i], false, to);
    for (size_t i = newChain.size(); i-- > 0;)
        if (!newLife[i].expired() && !inChain(oldChain, newChain[i]))
            send(newChain[i], true, from);
}

// The new target is stored before any roll event goes out, and `hover` is not touched after that:
// it may sit inside a pointer record that a listener erases by ending the touch.
void Stage::hoverTo(Ref& hover, const Ref& target, int id, bool mouse, Point at) {
    DisplayObject* old = hover.get();
    hover = target;
    if (target.get())
        rollBetween(old, target.get(), id, mouse, at);
}

void Stage::sendPointer(const char* touchType, const char* mouseType, const Ref& target, int id,
                        Point at, bool primary, bool buttonDown) {
    // The target is looked up once per event because a touch listener may destroy it; the mouse
    // event is then dropped.
    if (DisplayObject* t = target.get())
        sendTouch(touchType, t, id, at, primary);
    if (DisplayObject* t = target.get(); t && primary)
        sendMouse(mouseType, t, at, buttonDown);
}

void Stage::touchBegin(int id, double x, double y, bool primary) {
    // Sent before the hit test, so the target reflects any change its listeners make to the tree.
    dispatchEvent(Event(INPUT_ACTIVITY));
    Point at{x, y};
    DisplayObject* target = targetAt(x, y);
    Ref targetRef{target, target->lifeToken()};
    // A second begin with the same id replaces the press target but keeps the old hover, so the
    // roll events start from there.
    Pointer& p = m_pointers[id];
    p.down = targetRef;
    p.last = at;
    hoverTo(p.hover, targetRef, id, false, at);
    if (primary)
        hoverTo(m_mouseHover, targetRef, id, true, at);
    sendPointer(TouchEvent::TOUCH_BEGIN, MouseEvent::MOUSE_DOWN, targetRef, id, at, primary, true);
}

void Stage::touchMove(int id, double x, double y, bool primary) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end())
        return; // a move without a begin: the press started outside the window
    Point at{x, y};
    it->second.last = at;
    // Moves go to whatever is under the point now, not to the object where the press began.
    DisplayObject* target = targetAt(x, y);
    Ref targetRef{target, target->lifeToken()};
    hoverTo(it->second.hover, targetRef, id, false, at);
    if (primary)
        hoverTo(m_mouseHover, targetRef, id, true, at);
    sendPointer(TouchEvent::TOUCH_MOVE, MouseEvent::MOUSE_MOVE, targetRef, id, at, primary, true);
}

void Stage::touchEnd(int id, double x, double y, bool primary) {
    endTouch(id, {x, y}, primary, true);
}

void Stage::endTouch(int id, Point at, bool primary, bool mayTap) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end())
        return;
    Ref downRef = it->second.down;
    DisplayObject* hover = it->second.hover.get();
    // The record goes before any event is sent, so a listener that ends the same touch again finds
    // nothing and returns.
    m_pointers.erase(it);

    DisplayObject* target = targetAt(at.x, at.y);
    Ref targetRef{target, target->lifeToken()};
    sendPointer(TouchEvent::TOUCH_END, MouseEvent::MOUSE_UP, targetRef, id, at, primary, false);

    // A tap (and a click) goes to the innermost object that holds both the press and the
    // release, unless that is only the stage while they began on different objects.
    DisplayObject* down = downRef.get();
    // Looked up again, since listeners of the end events may have destroyed either object. A press
    // target no longer on this stage gives no tap.
    target = targetRef.get();
    if (mayTap && down && target && down->stage() == this) {
        std::vector<DisplayObject*> downChain = chainOf(down);
        DisplayObject* common = nullptr;
        // Climbs from the release target to the first object that also holds the press: pressing a
        // button's icon and releasing on its label taps the button.
        for (DisplayObject* p = target; p; p = p->parent())
            if (inChain(downChain, p)) {
                common = p;
                break;
            }
        if (common && (common != this || down == target)) {
            sendPointer(TouchEvent::TOUCH_TAP, MouseEvent::CLICK, Ref{common, common->lifeToken()},
                        id, at, primary, false);
        }
    }
    // The touch point is gone: it leaves whatever it was over.
    if (hover)
        rollBetween(hover, nullptr, id, false, at);
}

void Stage::mouseHover(double x, double y) {
    Point at{x, y};
    DisplayObject* target = targetAt(x, y);
    Ref targetRef{target, target->lifeToken()};
    hoverTo(m_mouseHover, targetRef, 0, true, at);
    // Roll listeners may have destroyed the target, in which case no move is sent.
    if ((target = targetRef.get()))
        sendMouse(MouseEvent::MOUSE_MOVE, target, at, false);
}

void Stage::mouseWheel(double x, double y, double delta) {
    Point at{x, y};
    DisplayObject* target = targetAt(x, y);
    Point local = target->globalToLocal(at);
    MouseEvent e(MouseEvent::MOUSE_WHEEL, at.x, at.y, local.x, local.y, false);
    e.delta = delta;
    target->dispatchEvent(e);
}

void Stage::cancelTouches() {
    // Ids and positions are copied first because endTouch() erases from m_pointers, which would
    // break a loop over the map itself.
    std::vector<std::pair<int, Point>> open;
    for (auto& [id, p] : m_pointers)
        open.emplace_back(id, p.last);
    for (auto& [id, at] : open)
        endTouch(id, at, id == 0, false);
}

bool Stage::sendKey(const char* type, std::uint32_t keyCode, std::uint32_t charCode, bool repeat) {
    // The target is settled before the capture listeners run, so one that moves the focus does not
    // redirect this key.
    DisplayObject* target = focus();
    if (!target)
        target = this;
    KeyboardEvent e(type, keyCode, charCode, repeat);
    auto focusLife = target->lifeToken();
    // The same event object goes to the capture listeners and then to the target. If capture stops
    // it or destroys the target, the result still reports whether the default was prevented.
    m_keyCapture.dispatchEvent(e);
    if (e.propagationStopped() || focusLife.expired())
        return !e.isDefaultPrevented();
    return target->dispatchEvent(e);
}

bool Stage::keyDown(std::uint32_t keyCode, std::uint32_t charCode, bool repeat) {
    // Runs before sendKey() reads the focus, so a listener that changes the focus here does
    // redirect the key.
    dispatchEvent(Event(INPUT_ACTIVITY));
    return sendKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, repeat);
}

bool Stage::keyUp(std::uint32_t keyCode, std::uint32_t charCode) {
    return sendKey(KeyboardEvent::KEY_UP, keyCode, charCode, false);
}

// Text goes straight to the target, passing neither the key capture dispatcher nor the activity
// event.
void Stage::textInput(const std::string& text) {
    DisplayObject* target = focus();
    if (!target)
        target = this;
    TextEvent e(text);
    target->dispatchEvent(e);
}

} // namespace platform

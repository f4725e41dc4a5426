/*
 * Opens popups on the UI's popup layer, keeps them centred and lets them close on the Back key.
 * Key listeners live only while the popup is on a stage, and both lead to the same handler. That
 * handler acts only for the topmost popup, then calls a virtual method, so a subclass can change
 * what Back does.
 */
#include "games/gorvix/popups/GenericPopup.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/UIContext.h"

namespace gorvix {

using namespace platform;

GenericPopup::GenericPopup() {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        // Only the popup's own arrival counts; an event whose target is another object is ignored.
        if (e.target() != this || !stage())
            return;
        // The popup layer hands keys to the top modal popup itself; keys reach the capture
        // phase only while no modal popup is open.
        m_backKey = ScopedListener(
            stage()->keyCapture(), KeyboardEvent::KEY_UP, [this](Event& key) { onKeyUp(key); },
            BACK_KEY_PRIORITY);
        m_handedBackKey = ScopedListener(
            *this, KeyboardEvent::KEY_UP, [this](Event& key) { onKeyUp(key); }, BACK_KEY_PRIORITY);
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this) {
            // Both listeners go when the popup leaves the stage, so it no longer reacts to keys.
            m_backKey.reset();
            m_handedBackKey.reset();
        }
    });
}

GenericPopup::~GenericPopup() = default;

bool GenericPopup::openPopup(std::unique_ptr<GenericPopup> popup, DisplayObject& over) {
    UIContext* ui = UIContext::of(&over);
    if (!ui)
        return false;
    Stage& stage = ui->stage();
    // Bounds are taken in stage coordinates, since the popup is laid out on the stage and not
    // inside the covered object.
    Rect area = &over == &stage
                    ? Rect{0, 0, double(stage.stageWidth()), double(stage.stageHeight())}
                    : over.getBounds(&stage);
    // A size the popup has already set is kept; only a missing width or height is filled in from
    // the area.
    if (!popup->explicitWidth())
        popup->setExplicitWidth(area.width);
    if (!popup->explicitHeight())
        popup->setExplicitHeight(area.height);
    // The plain pointer is taken before ownership moves to the layer, because centring and the
    // resize listener still need it.
    GenericPopup* raw = popup.get();
    PopUpManager& layer = ui->popUps();
    layer.addPopUp(std::move(popup), &over == &stage ? nullptr : &over, true);
    layer.centerPopUp(raw);
    raw->addEventListener(Event::RESIZE, [raw](Event& e) {
        if (e.target() != raw)
            return;
        if (UIContext* ctx = UIContext::of(raw))
            ctx->popUps().centerPopUp(raw);
    });
    return true;
}

bool GenericPopup::isOpen() const {
    UIContext* ui = UIContext::of(this);
    return ui && ui->popUps().contains(this);
}

bool GenericPopup::isTopmost() const {
    UIContext* ui = UIContext::of(this);
    // A popup put on the display by other means than the popup layer answers for itself.
    if (!ui || !ui->popUps().contains(this))
        return true;
    return ui->popUps().topPopUp() == this;
}

void GenericPopup::onKeyUp(Event& e) {
    auto& key = static_cast<KeyboardEvent&>(e);
    // Other keys, and Back on a covered popup, pass on untouched.
    if (key.keyCode != Keyboard::BACK || !isTopmost())
        return;
    // The press is marked as used before the popup reacts, so no later listener handles it as
    // well.
    e.stopImmediatePropagation();
    e.preventDefault();
    backKeyPressed();
}

void GenericPopup::backKeyPressed() {
    removeFromPopUpLayer();
}

void GenericPopup::removeFromPopUpLayer() {
    // Without a UI there is no layer to leave, and the call does nothing.
    if (UIContext* ui = UIContext::of(this))
        ui->popUps().removePopUp(this);
}

} // namespace gorvix

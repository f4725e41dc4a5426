/*
 * Keeps one navigator stretched over the whole component and relays three things to it: the first
 * view, key releases heard on the stage, and the runtime's activation notices. The navigator
 * exists only from createChildren on, so the key and activation handlers test it for null.
 */
#include "platform/ui/ViewNavigatorApplication.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

namespace platform {

ViewNavigatorApplication::ViewNavigatorApplication(ViewClass firstView, std::any firstData)
    : m_firstView(std::move(firstView)), m_firstData(std::move(firstData)) {
    setPercentWidth(100);
    setPercentHeight(100);
    // The key listener hangs on the stage, which is known only once the component is on one;
    // removal drops it, and adding the component again attaches a new one.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        m_backKey =
            ScopedListener(*stage(), KeyboardEvent::KEY_UP, [this](Event& e) { onBackKey(e); });
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { m_backKey.reset(); });
}

ViewNavigatorApplication::~ViewNavigatorApplication() = default;

void ViewNavigatorApplication::createChildren() {
    m_navigator = addChild(std::make_unique<ViewNavigator>());
    // A ViewClass without a factory is false here, and then the navigator starts with nothing
    // pushed.
    if (m_firstView)
        m_navigator->pushView(m_firstView, m_firstData);
}

void ViewNavigatorApplication::updateDisplayList(double width, double height) {
    m_navigator->setLayoutBoundsSize(width, height);
    m_navigator->setPosition(0, 0);
}

void ViewNavigatorApplication::onBackKey(Event& e) {
    auto& key = static_cast<KeyboardEvent&>(e);
    if (key.keyCode != Keyboard::BACK || key.isDefaultPrevented() || !m_navigator)
        return;
    if (m_navigator->backKeyPressed())
        key.preventDefault();
}

void ViewNavigatorApplication::applicationDeactivated() {
    onDeactivate();
    dispatchEvent(Event(Event::DEACTIVATE));
    if (m_navigator)
        m_navigator->deactivateView();
}

void ViewNavigatorApplication::followActivation(EventDispatcher& runtime) {
    m_activate =
        ScopedListener(runtime, Event::ACTIVATE, [this](Event&) { applicationActivated(); });
    m_deactivate =
        ScopedListener(runtime, Event::DEACTIVATE, [this](Event&) { applicationDeactivated(); });
}

void ViewNavigatorApplication::applicationActivated() {
    onActivate();
    dispatchEvent(Event(Event::ACTIVATE));
    if (m_navigator)
        m_navigator->activateView();
}

} // namespace platform

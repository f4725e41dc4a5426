/*
 * Runs navigation in two steps: a request is stored in a single pending slot, and the next
 * property pass carries it out. Execution deactivates the old view, edits the stack, takes the old
 * view off display, then makes or reuses the top entry's view, shows it and activates it once its
 * creation is complete. Hooks and events along the way run outside code that may navigate again or
 * destroy objects, so life tokens are tested before the work goes on.
 */
#include "platform/ui/ViewNavigator.h"

#include "platform/core/Log.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/UIContext.h"

#include <stdexcept>

namespace platform {

namespace {
// Deletion is left to the layout manager, as the view may still be in use further up the call
// stack. Without a context the object is destroyed when this function returns.
void dispose(UIComponent& owner, std::unique_ptr<DisplayObject> object) {
    if (UIContext* ctx = owner.context())
        ctx->layoutManager().disposeLater(std::move(object));
}
} // namespace

ViewNavigator::ViewNavigator() {
    setPercentWidth(100);
    setPercentHeight(100);
}

// The bar gives borrowed content back here, while the child views that own it still exist; the
// base destructor runs later.
ViewNavigator::~ViewNavigator() {
    m_creation.reset();
    if (m_actionBar)
        m_actionBar->release();
}

void ViewNavigator::createChildren() {
    m_actionBar = addChild(std::make_unique<ActionBar>());
}

const ViewClass* ViewNavigator::findViewClass(const std::string& name) const {
    auto it = m_classes.find(name);
    return it == m_classes.end() ? nullptr : &it->second;
}

std::vector<std::string> ViewNavigator::viewClassNames() const {
    std::vector<std::string> names;
    for (const auto& [name, view] : m_classes)
        names.push_back(name);
    return names;
}

bool ViewNavigator::request(Action action) {
    // The first request wins: a push followed by a pop before the next property pass performs just
    // the push.
    if (m_pending) {
        Log::debug("navigator: a navigation is pending; this one is ignored");
        return false;
    }
    m_pending = std::move(action);
    invalidateProperties();
    return true;
}

bool ViewNavigator::pushView(const ViewClass& view, std::any data) {
    if (!view)
        throw std::invalid_argument("pushView: no view class");
    return request({Kind::Push, view, std::move(data)});
}

bool ViewNavigator::replaceView(const ViewClass& view, std::any data) {
    if (!view)
        throw std::invalid_argument("replaceView: no view class");
    return request({Kind::Replace, view, std::move(data)});
}

bool ViewNavigator::popView() {
    if (m_stack.size() <= 1)
        return false;
    return request({Kind::Pop, {}, {}});
}

bool ViewNavigator::popToFirstView() {
    if (m_stack.size() <= 1)
        return false;
    return request({Kind::PopToFirst, {}, {}});
}

void ViewNavigator::commitProperties() {
    UIComponent::commitProperties();
    // A property pass started from inside a hook must not begin a second navigation in the middle
    // of this one.
    if (m_executing)
        return;
    m_executing = true;
    for (int i = 0; m_pending && i < MAX_CHAINED_NAVIGATIONS; ++i) {
        Action action = std::move(*m_pending);
        // Emptied before execution so that hooks can request a follow-up, which this same loop
        // then runs, up to the limit.
        m_pending.reset();
        execute(action);
    }
    m_executing = false;
}

void ViewNavigator::execute(Action& action) {
    bool popping = action.kind == Kind::Pop || action.kind == Kind::PopToFirst;
    // Tested again although the pop methods did so, because the stack may have shrunk between
    // request and execution.
    if (popping && m_stack.size() <= 1)
        return;
    View* old = m_current;
    auto life = lifeToken();
    // A view that left before its creation completed was never activated, so it gets no
    // deactivation.
    if (old && old->m_active) {
        deactivate(old);
        if (life.expired())
            return;
    }
    m_returned.reset();
    // Just the view on top is asked. With A, B, C stacked, popping to the first hands C's object
    // to A, and B is not consulted.
    if (popping && old)
        m_returned = old->createReturnObject();

    // The stack after the change; the old top's entry survives only under a push.
    std::vector<std::unique_ptr<View>> dropped;
    switch (action.kind) {
    case Kind::Push:
        break;
    // Both lose the top entry; a replace adds its new one further down.
    case Kind::Replace:
    case Kind::Pop:
        if (!m_stack.empty()) {
            dropped.push_back(std::move(m_stack.back().kept));
            m_stack.pop_back();
        }
        break;
    case Kind::PopToFirst:
        while (m_stack.size() > 1) {
            dropped.push_back(std::move(m_stack.back().kept));
            m_stack.pop_back();
        }
        break;
    }
    // A shown view's entry holds null, since its instance was moved out for display. What is
    // disposed here are covered views that were kept alive.
    for (auto& v : dropped)
        if (v)
            dispose(*this, std::move(v));

    if (old) {
        // A view leaving before it is complete must not be reported as created afterwards.
        m_creation.reset();
        m_actionBar->release();
        // Keeping applies under a push alone: a popped or replaced view is disposed of even when
        // its policy is Never.
        bool keep =
            action.kind == Kind::Push && old->destructionPolicy() == View::DestructionPolicy::Never;
        auto oldLife = old->lifeToken();
        std::unique_ptr<DisplayObject> owned = removeChild(old);
        m_current = nullptr;
        if (!oldLife.expired()) {
            old->dispatchEvent(Event(UIComponent::REMOVE));
            ViewNavigatorEvent removed(VIEW_REMOVED, old);
            dispatchEvent(removed);
        }
        if (life.expired())
            return;
        if (owned) {
            auto view = std::unique_ptr<View>(static_cast<View*>(owned.release()));
            // The new entry is not pushed yet, so the back of the stack is still the old view's
            // own entry.
            if (keep && !m_stack.empty())
                m_stack.back().kept = std::move(view);
            else
                dispose(*this, std::move(view));
        }
    }
    if (action.kind == Kind::Push || action.kind == Kind::Replace)
        m_stack.push_back({action.view, std::move(action.data), nullptr});

    // The stack is never empty here: push and replace have just added an entry, and a pop leaves
    // at least one.
    Entry& top = m_stack.back();
    std::unique_ptr<View> view = std::move(top.kept);
    if (!view) {
        view = top.view.create();
        if (!view)
            throw std::logic_error("view class " + top.view.name + " made no view");
        // The entry retains its copy of the data, so the view can be made again after being
        // covered and destroyed.
        view->setData(top.data);
    }
    view->m_navigator = this;
    // Index 0 puts the view behind the action bar, which therefore stays on top when the view
    // spreads under it.
    View* shown = addChildAt(std::move(view), 0);
    m_current = shown;
    m_actionBar->show(shown, m_defaultNavigation);
    invalidateDisplayList();
    auto shownLife = shown->lifeToken();
    shown->viewAdded(m_returned);
    if (life.expired() || shownLife.expired())
        return;
    shown->dispatchEvent(Event(UIComponent::ADD));
    if (life.expired() || shownLife.expired())
        return;
    ViewNavigatorEvent added(VIEW_ADDED, shown);
    dispatchEvent(added);
    if (life.expired() || shownLife.expired())
        return;
    activateWhenCreated(shown);
}

// A kept view that is already complete goes straight to activation without a second viewCreated.
// If a hook has requested another navigation, activation is skipped because this view is about to
// leave.
void ViewNavigator::activateWhenCreated(View* view) {
    if (view->creationCompleted()) {
        if (!m_pending)
            activate(view);
        return;
    }
    // Registered after the view's own listeners, so its created hook follows their work.
    m_creation = ScopedListener(*view, UIComponent::CREATION_COMPLETE, [this, view](Event&) {
        m_creation.reset();
        if (view != m_current)
            return;
        auto life = lifeToken();
        view->viewCreated();
        if (!life.expired() && view == m_current && !m_pending)
            activate(view);
    });
}

void ViewNavigator::activate(View* view) {
    if (view->m_active)
        return;
    // Set before the hook runs, so a nested activateView finds the view active and does nothing.
    view->m_active = true;
    auto life = view->lifeToken();
    view->viewActivated();
    if (!life.expired())
        view->dispatchEvent(Event(View::VIEW_ACTIVATE));
}

void ViewNavigator::deactivate(View* view) {
    view->m_active = false;
    auto life = view->lifeToken();
    view->viewDeactivated();
    if (!life.expired())
        view->dispatchEvent(Event(View::VIEW_DEACTIVATE));
}

void ViewNavigator::deactivateView() {
    if (m_current && m_current->m_active)
        deactivate(m_current);
}

void ViewNavigator::activateView() {
    // An incomplete view is left to the creation listener, which activates it later.
    if (m_current && !m_pending && m_current->creationCompleted())
        activate(m_current);
}

// Returns true when the key was used up, either by a listener preventing the default or by a pop,
// even one refused because a navigation is pending. False means the first view is showing and the
// caller may act on the key.
bool ViewNavigator::backKeyPressed() {
    if (!m_current)
        return false;
    Event e(View::BACK_KEY_PRESSED, false, true);
    m_current->dispatchEvent(e);
    if (e.isDefaultPrevented())
        return true;
    if (m_stack.size() > 1) {
        popView();
        return true;
    }
    return false;
}

void ViewNavigator::viewChromeChanged(View* view) {
    if (view == m_current && m_actionBar) {
        m_actionBar->show(view, m_defaultNavigation);
        invalidateDisplayList();
    }
}

// With a height of 600 and a bar of 50, the view gets 550 at y 50; in overlay mode, or with the
// bar hidden, it gets 600 at y 0.
void ViewNavigator::updateDisplayList(double width, double height) {
    bool bar = m_current && m_current->actionBarVisible();
    m_actionBar->setVisible(bar);
    double barH = bar ? m_actionBar->getExplicitOrMeasuredHeight() : 0;
    m_actionBar->setLayoutBoundsSize(width, barH);
    m_actionBar->setPosition(0, 0);
    if (m_current) {
        bool under = !bar || m_current->overlayControls();
        m_current->setLayoutBoundsSize(width, under ? height : height - barH);
        m_current->setPosition(0, under ? 0 : barH);
    }
}

} // namespace platform

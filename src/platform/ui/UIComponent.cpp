/*
 * Gives display objects a life cycle, sizes, styles and view states. Changes raise an invalid flag
 * and mark the layout manager dirty, so the work is done in a later pass. The first time it is
 * added, the component initializes; each time it joins a stage with a context, it listens to that
 * style table and treats all its styles as changed. A state switch undoes the old state's
 * overrides before it applies the new ones.
 */
#include "platform/ui/UIComponent.h"

#include "platform/display/Stage.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIContext.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace platform {

// shown is a plain pointer, so its life token tells whether the object still exists. Otherwise the
// parked object is returned, made by the factory only if make is set; the result can be null.
DisplayObject* StateItem::instance(bool make) {
    if (shown && !shownLife.expired())
        return shown;
    if (!parked && make && factory)
        parked = factory();
    return parked.get();
}

UIComponent::UIComponent() {
    addEventListener(ADDED, [this](Event& e) {
        // Ignores the event when it was sent for another object.
        if (e.target() != this)
            return;
        // The new parent may not lay out its children, so the component sizes itself until
        // setLayoutBoundsSize() is called again.
        m_sizedByLayout = false;
        if (!m_initialized)
            initialize();
    });
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onAddedToStage(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { m_styleListener.reset(); });
}

UIComponent::~UIComponent() = default;

UIContext* UIComponent::context() const {
    return UIContext::of(this);
}

void UIComponent::initialize() {
    // Set first, so an addition or validateNow() during createChildren() does not initialize
    // twice, and so the pending state below is applied instead of being stored again.
    m_initialized = true;
    createChildren();
    childrenCreated();
    if (m_pendingState) {
        std::string state = *m_pendingState;
        m_pendingState.reset();
        setCurrentState(state);
    }
    dispatchEvent(Event(INITIALIZE));
}

void UIComponent::childrenCreated() {
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::onAddedToStage() {
    UIContext* ctx = context();
    if (!ctx)
        return;
    m_styleListener = ScopedListener(ctx->styles(), Event::CHANGE, [this](Event& e) {
        auto& change = static_cast<StyleChangeEvent&>(e);
        auto* ctx = context();
        bool inheriting = ctx && !change.key.empty() && ctx->styles().isInheriting(change.key);
        // Inheriting keys matter whatever the selector, because an ancestor may use it. An empty
        // key may cover inheriting ones, so it counts as well.
        if (usesSelector(change.selector) || inheriting || change.key.empty())
            styleChanged(change.key);
    });
    if (!m_wired) {
        if (auto* injectable = dynamic_cast<IInjectable*>(this)) {
            // Moving to another stage does not wire the component again.
            m_wired = true;
            ctx->wire(*injectable);
        }
    }
    // The table of this stage may give other values than the last one did.
    styleChanged("");
    // Names set while there was no context could not be checked until now.
    reportMissingStyles();
}

void UIComponent::reportMissingStyles() {
    if (UIContext* ctx = context())
        for (const auto& n : m_styleNames)
            ctx->styles().reportMissing(n);
}

void UIComponent::notifyLayout() {
    // Without a context only the flag is kept; joining a stage notifies again through
    // styleChanged().
    if (UIContext* ctx = context())
        ctx->layoutManager().markDirty();
}

void UIComponent::invalidateProperties() {
    m_invalidProperties = true;
    notifyLayout();
}

void UIComponent::invalidateSize() {
    m_invalidSize = true;
    notifyLayout();
}

void UIComponent::invalidateDisplayList() {
    m_invalidDisplayList = true;
    notifyLayout();
}

void UIComponent::invalidateParentSizeAndDisplayList() {
    if (!m_includeInLayout)
        return;
    if (auto* p = dynamic_cast<UIComponent*>(parent())) {
        p->invalidateSize();
        p->invalidateDisplayList();
    }
}

// Works off the stage as well, since it initializes the component itself when needed.
void UIComponent::validateNow() {
    if (!m_initialized)
        initialize();
    LayoutManager::validateTree(*this);
}

void UIComponent::validateSize() {
    // With both sizes explicit there is nothing to measure. The parent is told only when the
    // measured size really changed, so a repeated pass does not disturb it.
    if (!m_explicitWidth || !m_explicitHeight) {
        double w = m_measuredWidth, h = m_measuredHeight;
        measure();
        if (w != m_measuredWidth || h != m_measuredHeight)
            invalidateParentSizeAndDisplayList();
    }
    // The parent has already chosen the actual size, and setting it here would overwrite that
    // choice.
    if (m_sizedByLayout && dynamic_cast<UIComponent*>(parent()))
        return;
    // Nobody lays this component out: it takes its own size.
    double w = getExplicitOrMeasuredWidth(), h = getExplicitOrMeasuredHeight();
    if (Stage* s = stage()) {
        // A percent width of 50 on a stage 800 wide gives 400.
        if (!m_explicitWidth && m_percentWidth)
            w = s->stageWidth() * *m_percentWidth / 100;
        if (!m_explicitHeight && m_percentHeight)
            h = s->stageHeight() * *m_percentHeight / 100;
    }
    setActualSize(w, h);
}

// With an explicit width of 200, setting a percent width of 50 clears the 200. A value of 0 counts
// as set; nullopt clears the field and leaves the other one alone.
void UIComponent::setSizeRule(std::optional<double>& field, std::optional<double>& other,
                              std::optional<double> value) {
    if (field == value)
        return;
    field = value;
    // An explicit size and a percent one exclude each other.
    if (value)
        other.reset();
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::setExplicitWidth(std::optional<double> w) {
    setSizeRule(m_explicitWidth, m_percentWidth, w);
}

void UIComponent::setExplicitHeight(std::optional<double> h) {
    setSizeRule(m_explicitHeight, m_percentHeight, h);
}

void UIComponent::setPercentWidth(std::optional<double> p) {
    setSizeRule(m_percentWidth, m_explicitWidth, p);
}

void UIComponent::setPercentHeight(std::optional<double> p) {
    setSizeRule(m_percentHeight, m_explicitHeight, p);
}

void UIComponent::setActualSize(double w, double h) {
    // Stops a layout pass that repeats the same size from causing a redraw and another RESIZE.
    if (w == m_width && h == m_height)
        return;
    m_width = w;
    m_height = h;
    invalidateDisplayList();
    dispatchEvent(Event(Event::RESIZE));
}

void UIComponent::setIncludeInLayout(bool v) {
    if (m_includeInLayout == v)
        return;
    m_includeInLayout = true; // so the parent hears of it either way
    invalidateParentSizeAndDisplayList();
    m_includeInLayout = v;
}

// Bounds are in the parent's units: a width of 100 at scaleX -2 takes up 200.
double UIComponent::preferredBoundsWidth() const {
    return getExplicitOrMeasuredWidth() * std::abs(scaleX());
}

double UIComponent::preferredBoundsHeight() const {
    return getExplicitOrMeasuredHeight() * std::abs(scaleY());
}

// Converts from the parent's units back to the component's own: 200 at scale 2 becomes 100. A zero
// scale gives size 0 instead of a division by zero.
void UIComponent::setLayoutBoundsSize(double w, double h) {
    m_sizedByLayout = true;
    double sx = std::abs(scaleX()), sy = std::abs(scaleY());
    setActualSize(sx > 0 ? w / sx : 0, sy > 0 ? h / sy : 0);
}

// Reads the current size, so set the size first. With x 10, width 100 and scaleX -1 the origin
// goes to 110 and the component covers 10 to 110.
void UIComponent::setLayoutBoundsPosition(double x, double y) {
    // A negative scale draws the component to the left of (above) its origin.
    setPosition(scaleX() < 0 ? x + m_width * -scaleX() : x,
                scaleY() < 0 ? y + m_height * -scaleY() : y);
}

void UIComponent::setEnabled(bool e) {
    if (m_enabled == e)
        return;
    m_enabled = e;
    setMouseEnabled(e);
    setMouseChildren(e);
    invalidateProperties();
    invalidateDisplayList();
}

// Styles

bool UIComponent::usesSelector(const std::string& selector) const {
    if (selector == StyleManager::GLOBAL || selector == styleTypeName())
        return true;
    for (const auto& n : m_styleNames)
        if (n == selector)
            return true;
    return false;
}

StyleValue UIComponent::getStyle(const std::string& key) const {
    // An inline entry wins even when it holds none, while a none in the table lets the search go
    // on.
    if (auto it = m_inlineStyles.find(key); it != m_inlineStyles.end())
        return it->second;
    UIContext* ctx = context();
    if (ctx) {
        // The first name with a value wins: with "big red", a key set for both comes from "big".
        for (const auto& n : m_styleNames)
            if (StyleValue v = ctx->styles().find(n, key); !isNone(v))
                return v;
        if (StyleValue v = ctx->styles().find(styleTypeName(), key); !isNone(v))
            return v;
    }
    // Without a context nothing tells which keys inherit, so the parents are asked for any key;
    // their inline styles can still answer.
    if (!ctx || ctx->styles().isInheriting(key)) {
        // The nearest component above runs its own full lookup, "global" included, so its answer
        // is final. An inheriting key reaches the last line only when no component is above.
        for (DisplayObject* p = parent(); p; p = p->parent())
            if (auto* c = dynamic_cast<UIComponent*>(p))
                return c->getStyle(key);
    }
    return ctx ? ctx->styles().find(StyleManager::GLOBAL, key) : StyleValue{};
}

void UIComponent::setStyle(const std::string& key, StyleValue value) {
    m_inlineStyles[key] = std::move(value);
    styleChanged(key);
    notifyStyleChangeInChildren(key);
}

void UIComponent::clearStyle(const std::string& key) {
    // Clearing a key that was not set sends no notice.
    if (m_inlineStyles.erase(key)) {
        styleChanged(key);
        notifyStyleChangeInChildren(key);
    }
}

void UIComponent::setStyleName(std::string name) {
    if (name == m_styleName)
        return;
    m_styleName = std::move(name);
    m_styleNames.clear();
    std::istringstream words(m_styleName);
    // Splits at whitespace; the order of the words is their rank in getStyle().
    for (std::string w; words >> w;)
        m_styleNames.push_back(w);
    // The "styleName" key makes a skinnable component check its skin class again. Children get the
    // empty key, since any inherited value may now differ.
    styleChanged("styleName");
    notifyStyleChangeInChildren("");
    reportMissingStyles();
}

void UIComponent::styleChanged(const std::string& key) {
    (void)key;
    // Any key may affect both size and look, so the base class does not tell them apart.
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::notifyStyleChangeInChildren(const std::string& key) {
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* c = dynamic_cast<UIComponent*>(getChildAt(i))) {
            c->styleChanged(key);
            c->notifyStyleChangeInChildren(key);
        } else if (auto* container = dynamic_cast<DisplayObjectContainer*>(getChildAt(i))) {
            // Plain containers pass the notice on to components below them.
            for (int j = 0; j < container->numChildren(); ++j)
                if (auto* deeper = dynamic_cast<UIComponent*>(container->getChildAt(j))) {
                    deeper->styleChanged(key);
                    deeper->notifyStyleChangeInChildren(key);
                }
        }
    }
}

// States

void UIComponent::addState(std::string name, std::vector<std::shared_ptr<IStateOverride>> o) {
    m_states.push_back({std::move(name), std::move(o)});
}

bool UIComponent::hasState(const std::string& name) const {
    for (const auto& s : m_states)
        if (s.name == name)
            return true;
    return false;
}

void UIComponent::applyState(const std::string& name, bool apply) {
    // The loop does not stop at a match, so lists added twice under one name are both handled.
    for (auto& s : m_states) {
        if (s.name != name)
            continue;
        // Overrides come off in reverse order, so one that builds on an earlier one is undone
        // before it.
        if (apply)
            for (auto& o : s.overrides)
                o->apply(*this);
        else
            for (auto it = s.overrides.rbegin(); it != s.overrides.rend(); ++it)
                (*it)->remove(*this);
    }
}

void UIComponent::setCurrentState(const std::string& name) {
    // A component without states accepts any name, which lets a skin without states receive
    // "disabled". The empty name is accepted too.
    if (!m_states.empty() && !name.empty() && !hasState(name))
        throw std::invalid_argument("undefined state: " + name);
    // Before initialization only the last requested name is kept; initialize() applies it.
    if (!m_initialized) {
        m_pendingState = name;
        return;
    }
    if (name == m_currentState)
        return;
    std::string old = m_currentState;
    // A listener may destroy this component. The token outlives it and is checked before members
    // are used again.
    auto life = lifeToken();
    dispatchEvent(StateChangeEvent(EXIT_STATE, old, name));
    if (life.expired())
        return;
    // The old overrides are removed while m_currentState still holds the old name, and the new
    // ones applied once it holds the new name.
    applyState(old, false);
    m_currentState = name;
    applyState(name, true);
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
    dispatchEvent(StateChangeEvent(ENTER_STATE, old, name));
    if (!life.expired())
        dispatchEvent(StateChangeEvent(CURRENT_STATE_CHANGE, old, name));
}

void AddItems::apply(UIComponent&) {
    // The destination is asked for at apply time, so it may be a container made after the override
    // was. An item that is still shown is not added twice.
    DisplayObjectContainer* dest = m_destination ? m_destination() : nullptr;
    if (!dest || (m_item->shown && !m_item->shownLife.expired()))
        return;
    if (!m_item->instance(true))
        return;
    // With 3 children and the sibling at 1, After gives 2 and a position before it gives 1. If the
    // sibling is not found, the item goes to the end, at 3.
    int index = dest->numChildren();
    if (m_position == Position::First)
        index = 0;
    else if (m_position != Position::Last) {
        if (DisplayObject* sibling = dest->getChildByName(m_relativeTo)) {
            index = dest->getChildIndex(sibling);
            if (m_position == Position::After)
                ++index;
        }
    }
    // Ownership passes to the destination; the item keeps a plain pointer and the token that
    // guards it.
    DisplayObject* raw = dest->addChildAt(std::move(m_item->parked), index);
    m_item->shown = raw;
    m_item->shownLife = raw->lifeToken();
}

void AddItems::remove(UIComponent&) {
    // If the object was destroyed meanwhile, only the pointer is dropped, and a later apply can
    // make a new one.
    if (!m_item->shown || m_item->shownLife.expired()) {
        m_item->shown = nullptr;
        return;
    }
    DisplayObject* shown = m_item->shown;
    m_item->shown = nullptr;
    // Taking ownership back lets the next apply show the same object again instead of making
    // another.
    if (auto* p = shown->parent())
        m_item->parked = p->removeChild(shown);
}

} // namespace platform

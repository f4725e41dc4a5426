#pragma once

#include "platform/display/Sprite.h"
#include "platform/ui/StyleValue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class UIComponent;
class UIContext;

/// Sent on a component when its named state changes (only on a real change).
class StateChangeEvent : public Event {
public:
    StateChangeEvent(std::string type, std::string oldState, std::string newState)
        : Event(std::move(type)), oldState(std::move(oldState)), newState(std::move(newState)) {}
    std::string oldState;
    std::string newState;
};

/// One change a named state makes while it is the current state.
class IStateOverride {
public:
    virtual ~IStateOverride() = default;
    virtual void apply(UIComponent& owner) = 0;
    virtual void remove(UIComponent& owner) = 0;
};

/// A child that states add and take away. It is made on first use (lazily built panels) and
/// kept while no state shows it; several states may share one item.
struct StateItem {
    explicit StateItem(std::function<std::unique_ptr<DisplayObject>()> factory)
        : factory(std::move(factory)) {}
    std::function<std::unique_ptr<DisplayObject>()> factory;
    std::unique_ptr<DisplayObject> parked;
    DisplayObject* shown = nullptr;
    std::weak_ptr<const bool> shownLife;
    /// The instance, made if needed (null before the first use when asked not to make it).
    DisplayObject* instance(bool make = true);
};

/// The base of every control: sizes (explicit, percent, measured, actual), layout flags and
/// constraints, the three invalidation passes that the layout manager runs once per frame,
/// children made on the first add, styles resolved through the style table, named states, and
/// wiring by the bean container when the component first reaches the stage (when it is an
/// IInjectable). width()/height() are the component's own (unscaled) layout size.
class UIComponent : public Sprite {
public:
    UIComponent();
    ~UIComponent() override;

    // Sizes.
    double width() const override { return m_width; }
    double height() const override { return m_height; }
    /// Explicit sizes; a NaN-free std::nullopt clears them.
    void setWidth(double w) override { setExplicitWidth(w); }
    void setHeight(double h) override { setExplicitHeight(h); }
    void setExplicitWidth(std::optional<double> w);
    void setExplicitHeight(std::optional<double> h);
    void setSize(double w, double h) {
        setExplicitWidth(w);
        setExplicitHeight(h);
    }
    std::optional<double> explicitWidth() const { return m_explicitWidth; }
    std::optional<double> explicitHeight() const { return m_explicitHeight; }
    /// Percent (0..100) of the space the parent's layout has.
    void setPercentWidth(std::optional<double> p);
    void setPercentHeight(std::optional<double> p);
    std::optional<double> percentWidth() const { return m_percentWidth; }
    std::optional<double> percentHeight() const { return m_percentHeight; }
    double measuredWidth() const { return m_measuredWidth; }
    double measuredHeight() const { return m_measuredHeight; }
    double measuredMinWidth() const { return m_measuredMinWidth; }
    double measuredMinHeight() const { return m_measuredMinHeight; }
    void setMeasuredSize(double w, double h) {
        m_measuredWidth = w;
        m_measuredHeight = h;
    }
    void setMeasuredMinSize(double w, double h) {
        m_measuredMinWidth = w;
        m_measuredMinHeight = h;
    }
    double getExplicitOrMeasuredWidth() const { return m_explicitWidth.value_or(m_measuredWidth); }
    double getExplicitOrMeasuredHeight() const {
        return m_explicitHeight.value_or(m_measuredHeight);
    }
    /// The size a layout gives; a change invalidates the display list and sends "resize".
    void setActualSize(double w, double h);

    // Layout.
    bool includeInLayout() const { return m_includeInLayout; }
    void setIncludeInLayout(bool v);
    /// Basic-layout constraints (distances from the parent's edges and centre).
    std::optional<double> left, right, top, bottom, horizontalCenter, verticalCenter;
    /// Size and position of the transformed bounds, as layouts see them (scale included; a
    /// mirrored component is placed so its bounds land where asked).
    double preferredBoundsWidth() const;
    double preferredBoundsHeight() const;
    void setLayoutBoundsSize(double w, double h);
    void setLayoutBoundsPosition(double x, double y);

    bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool e);

    // Invalidation.
    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    void invalidateParentSizeAndDisplayList();
    bool invalid() const { return m_invalidProperties || m_invalidSize || m_invalidDisplayList; }
    /// Runs the passes over this subtree at once (on or off the stage).
    void validateNow();
    /// Children are made (createChildren ran).
    bool initialized() const { return m_initialized; }
    bool creationCompleted() const { return m_creationComplete; }

    // Styles.
    StyleValue getStyle(const std::string& key) const;
    void setStyle(const std::string& key, StyleValue value);
    /// Whole numbers (sizes, 0xRRGGBB colours) are stored as numbers. Numbers and flags have
    /// overloads of their own so that none of them is narrowed through another.
    void setStyle(const std::string& key, int value) { setStyle(key, StyleValue(double(value))); }
    void setStyle(const std::string& key, double value) { setStyle(key, StyleValue(value)); }
    void setStyle(const std::string& key, bool value) { setStyle(key, StyleValue(value)); }
    void setStyle(const std::string& key, const char* value) {
        setStyle(key, StyleValue(std::string(value)));
    }
    void clearStyle(const std::string& key);
    const std::string& styleName() const { return m_styleName; }
    /// Space-separated style names, looked up in order.
    void setStyleName(std::string name);
    /// The type selector this class answers to.
    virtual std::string styleTypeName() const { return "UIComponent"; }
    double getStyleNumber(const std::string& key, double fallback) const {
        return styleNumber(getStyle(key), fallback);
    }
    std::string getStyleString(const std::string& key, const std::string& fallback = {}) const {
        return styleString(getStyle(key), fallback);
    }

    // Named states.
    void addState(std::string name, std::vector<std::shared_ptr<IStateOverride>> overrides = {});
    bool hasState(const std::string& name) const;
    const std::string& currentState() const { return m_currentState; }
    /// A change to a declared state (any name while none is declared) removes the old state's
    /// overrides and applies the new one's, then sends "enterState" and "currentStateChange";
    /// the same state again does nothing. Before the children exist the change waits for them.
    virtual void setCurrentState(const std::string& name);

    /// The UI services of the stage the component is on (null off stage).
    UIContext* context() const;

    /// Sets a field; only a different value counts, announcing `changeEvent` when given.
    template <class T> bool setProperty(T& field, T value, const char* changeEvent = nullptr) {
        if (field == value)
            return false;
        field = std::move(value);
        if (changeEvent)
            dispatchEvent(Event(changeEvent));
        return true;
    }

    static constexpr const char* INITIALIZE = "initialize";
    static constexpr const char* CREATION_COMPLETE = "creationComplete";
    static constexpr const char* ENTER_STATE = "enterState";
    static constexpr const char* EXIT_STATE = "exitState";
    static constexpr const char* CURRENT_STATE_CHANGE = "currentStateChange";
    /// Sent by containers (the navigator, groups) when they add or remove a component.
    static constexpr const char* ADD = "add";
    static constexpr const char* REMOVE = "remove";

protected:
    /// Called once, on the first add to a parent.
    virtual void createChildren() {}
    virtual void childrenCreated();
    virtual void commitProperties() {}
    /// Sets the measured sizes; not called while both sizes are explicit.
    virtual void measure() {}
    virtual void updateDisplayList(double width, double height) {
        (void)width;
        (void)height;
    }
    /// A style changed; "" means all of them (new style name, new stage, new table).
    virtual void styleChanged(const std::string& key);
    /// Tells descendants that styles they may inherit changed.
    void notifyStyleChangeInChildren(const std::string& key);

private:
    friend class LayoutManager;
    void initialize();
    void validateSize();
    void setSizeRule(std::optional<double>& field, std::optional<double>& other,
                     std::optional<double> value);
    void notifyLayout();
    void applyState(const std::string& name, bool apply);
    void onAddedToStage();
    void reportMissingStyles();
    bool usesSelector(const std::string& selector) const;

    std::optional<double> m_explicitWidth, m_explicitHeight, m_percentWidth, m_percentHeight;
    double m_measuredWidth = 0, m_measuredHeight = 0, m_measuredMinWidth = 0,
           m_measuredMinHeight = 0;
    double m_width = 0, m_height = 0;
    bool m_sizedByLayout = false;
    bool m_includeInLayout = true;
    bool m_enabled = true;
    bool m_invalidProperties = false, m_invalidSize = false, m_invalidDisplayList = false;
    bool m_initialized = false;
    bool m_creationComplete = false;
    bool m_wired = false;
    std::map<std::string, StyleValue> m_inlineStyles;
    std::string m_styleName;
    std::vector<std::string> m_styleNames;
    struct State {
        std::string name;
        std::vector<std::shared_ptr<IStateOverride>> overrides;
    };
    std::vector<State> m_states;
    std::string m_currentState;
    std::optional<std::string> m_pendingState;
    ScopedListener m_styleListener;
};

/// A state override that puts a StateItem into a container: first, last, or before or after the
/// sibling of a given name (last when that sibling is absent).
class AddItems : public IStateOverride {
public:
    enum class Position { First, Last, Before, After };
    AddItems(std::function<DisplayObjectContainer*()> destination, std::shared_ptr<StateItem> item,
             Position position = Position::Last, std::string relativeTo = {})
        : m_destination(std::move(destination)), m_item(std::move(item)), m_position(position),
          m_relativeTo(std::move(relativeTo)) {}
    void apply(UIComponent& owner) override;
    void remove(UIComponent& owner) override;

private:
    std::function<DisplayObjectContainer*()> m_destination;
    std::shared_ptr<StateItem> m_item;
    Position m_position;
    std::string m_relativeTo;
};

/// A state override made of two actions (set a property, undo it).
class SetValue : public IStateOverride {
public:
    SetValue(std::function<void()> apply, std::function<void()> remove)
        : m_apply(std::move(apply)), m_remove(std::move(remove)) {}
    void apply(UIComponent&) override {
        if (m_apply)
            m_apply();
    }
    void remove(UIComponent&) override {
        if (m_remove)
            m_remove();
    }

private:
    std::function<void()> m_apply, m_remove;
};

} // namespace platform

#pragma once

#include "platform/ui/ActionBar.h"
#include "platform/ui/View.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What a view is made from: a name (views are looked up by it, and a level file names its
/// start screen so) and a factory.
struct ViewClass {
    std::string name;
    std::function<std::unique_ptr<View>()> create;
    explicit operator bool() const { return static_cast<bool>(create); }
};

template <class V> ViewClass viewClass(std::string name) {
    return {std::move(name), [] { return std::make_unique<V>(); }};
}

/// Sent on the navigator for every view put on display or taken off it, kept-alive views
/// included (the app's view-added and view-removed hooks).
class ViewNavigatorEvent : public Event {
public:
    ViewNavigatorEvent(std::string type, View* view) : Event(std::move(type)), view(view) {}
    View* view;
};

/// A stack of views with an action bar. Navigation requests are queued and carried out in the
/// navigator's properties pass (so no view is destroyed inside its own handler); a request made
/// while another is pending is ignored, except one made from the "add" handler of the view being
/// shown, which runs at once instead of that view's activation. The order of one change:
///   the old view gets "viewDeactivate"; it is taken off display ("remove", then the
///   navigator's "viewRemoved") and destroyed unless it is kept alive under the new top; the
///   new top view is made (or the kept one taken back), put on display ("add", where it reads
///   poppedViewReturnedObject, then "viewAdded"); unless it asked for a navigation there, it
///   gets "creationComplete" (new views, at the end of that validation) and then
///   "viewActivate". Each of the view's steps calls its hook first (View::viewAdded, ...).
class ViewNavigator : public UIComponent {
public:
    ViewNavigator();
    ~ViewNavigator() override;

    bool pushView(const ViewClass& view, std::any data = {});
    /// False on the first view (the stack never empties) or while a request is pending.
    bool popView();
    bool popToFirstView();
    bool replaceView(const ViewClass& view, std::any data = {});

    /// The top view on display (it may not be activated yet); null before the first one.
    View* activeView() const { return m_current; }
    int length() const { return int(m_stack.size()); }
    bool navigationPending() const { return m_pending.has_value(); }
    /// What the last popped view left; empty after a push or replace.
    const std::any& poppedViewReturnedObject() const { return m_returned; }

    /// Views by name, for data that names them.
    void registerViewClass(ViewClass view) { m_classes[view.name] = std::move(view); }
    const ViewClass* findViewClass(const std::string& name) const;
    std::vector<std::string> viewClassNames() const;

    ActionBar* actionBar() const { return m_actionBar; }
    void setDefaultNavigationContent(ActionBar::ContentFactory factory) {
        m_defaultNavigation = std::move(factory);
    }

    /// The app went to the background / came back: the active view is told.
    void deactivateView();
    void activateView();
    /// The back key: the active view may take it ("backKeyPressed" default prevented);
    /// otherwise the top view is popped. False on the first view: the system's default applies.
    bool backKeyPressed();

    std::string styleTypeName() const override { return "ViewNavigator"; }

    static constexpr const char* VIEW_ADDED = "viewAdded";
    static constexpr const char* VIEW_REMOVED = "viewRemoved";
    static constexpr int MAX_CHAINED_NAVIGATIONS = 16;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override {}
    void updateDisplayList(double width, double height) override;

private:
    friend class View;
    enum class Kind { Push, Pop, PopToFirst, Replace };
    struct Action {
        Kind kind;
        ViewClass view;
        std::any data;
    };
    struct Entry {
        ViewClass view;
        std::any data;
        std::unique_ptr<View> kept;
    };
    bool request(Action action);
    void execute(Action& action);
    void activate(View* view);
    void deactivate(View* view);
    void activateWhenCreated(View* view);
    void viewChromeChanged(View* view);

    std::vector<Entry> m_stack;
    View* m_current = nullptr;
    ActionBar* m_actionBar = nullptr;
    std::optional<Action> m_pending;
    bool m_executing = false;
    std::any m_returned;
    ScopedListener m_creation;
    std::map<std::string, ViewClass> m_classes;
    ActionBar::ContentFactory m_defaultNavigation;
};

} // namespace platform

#pragma once

#include "platform/ui/SkinnableContainer.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ViewNavigator;

/// A screen shown by a ViewNavigator. It is made from its ViewClass when it comes on top, given
/// the data it was pushed with, and (unless its destruction policy is Never) destroyed when
/// another view covers it, to be made again from the same data when it is uncovered.
/// The navigator calls the view's own hooks (viewAdded with what the popped view left,
/// viewCreated, viewActivated, viewDeactivated), each just before the matching event for
/// outside observers: "add" (put on display; poppedViewReturnedObject is readable then),
/// "creationComplete", "viewActivate", "viewDeactivate", "remove" (taken off display), and the
/// cancelable "backKeyPressed" (prevent its default to keep the navigator from popping).
/// Work the view posts or delays through post(), callLater() and delay() belongs to it: it is
/// dropped when the view goes.
/// Its title, action-bar visibility, overlay mode and action-bar content are read by the
/// navigator's action bar; the view owns that content and lends it while it is on top.
class View : public SkinnableContainer {
public:
    enum class DestructionPolicy { Auto, Never };
    using Content = std::vector<std::unique_ptr<DisplayObject>>;

    View();
    ~View() override;

    const std::any& data() const { return m_data; }
    void setData(std::any data) { m_data = std::move(data); }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool v);
    /// The view spreads under the action bar instead of below it.
    bool overlayControls() const { return m_overlayControls; }
    void setOverlayControls(bool v);
    DestructionPolicy destructionPolicy() const { return m_destructionPolicy; }
    void setDestructionPolicy(DestructionPolicy p) { m_destructionPolicy = p; }

    /// Left of the action bar; until set the navigator's default content (the back button)
    /// shows there; an empty list shows nothing.
    void setNavigationContent(Content items);
    bool usesDefaultNavigationContent() const { return !m_navigationContent.has_value(); }
    /// Right of the action bar.
    void setActionContent(Content items);

    ViewNavigator* navigator() const { return m_navigator; }
    bool isActive() const { return m_active; }

    /// What this view leaves for the view below when it is popped; asked once per pop.
    virtual std::any createReturnObject() { return {}; }

    std::string styleTypeName() const override { return "View"; }

    /// Runs on the next loop turn, unless the view is gone by then. The view must be under a
    /// UI context (on the stage); off it these throw.
    void post(std::function<void()> work);
    /// Runs at the start of the next display frame, unless the view is gone by then.
    void callLater(std::function<void()> work);
    /// Runs `ms` from now, unless the view is gone by then; the id cancels it.
    std::uint64_t delay(double ms, std::function<void()> work);

    static constexpr const char* VIEW_ACTIVATE = "viewActivate";
    static constexpr const char* VIEW_DEACTIVATE = "viewDeactivate";
    static constexpr const char* BACK_KEY_PRESSED = "backKeyPressed";

protected:
    /// Put on display; `returnObject` is what the view popped above it left (empty after a push
    /// or a replace).
    virtual void viewAdded(const std::any& returnObject) { (void)returnObject; }
    /// A newly made view finished its first validation, before its activation.
    virtual void viewCreated() {}
    virtual void viewActivated() {}
    virtual void viewDeactivated() {}

private:
    friend class ViewNavigator;
    friend class ActionBar;
    void chromeChanged();
    void takeBackChrome();

    std::any m_data;
    std::string m_title;
    bool m_actionBarVisible = true;
    bool m_overlayControls = false;
    DestructionPolicy m_destructionPolicy = DestructionPolicy::Auto;
    std::optional<Content> m_navigationContent;
    Content m_actionContent;
    ViewNavigator* m_navigator = nullptr;
    bool m_active = false;
};

} // namespace platform

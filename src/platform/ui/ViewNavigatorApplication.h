#pragma once

#include "platform/ui/ViewNavigator.h"

namespace platform {

/// The application's root component: fills the stage with a view navigator that starts on the
/// first view, handles the back key on its release (the popup layer has had it first; a key
/// whose default is already prevented is left alone; the navigator's handling otherwise, and on
/// the first view nothing, so the runtime's default, quitting, applies), and passes the app's
/// background and foreground notices on: first to the application's own handlers
/// (onDeactivate/onActivate, then "deactivate"/"activate" listeners), then to the active view.
class ViewNavigatorApplication : public UIComponent {
public:
    explicit ViewNavigatorApplication(ViewClass firstView, std::any firstData = {});
    ~ViewNavigatorApplication() override;

    ViewNavigator* navigator() const { return m_navigator; }

    /// Called on the runtime's "deactivate" / "activate".
    void applicationDeactivated();
    void applicationActivated();
    /// Follows a dispatcher's "activate" and "deactivate" (the runtime's) for its life.
    void followActivation(EventDispatcher& runtime);

    std::string styleTypeName() const override { return "Application"; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    virtual void onDeactivate() {}
    virtual void onActivate() {}

private:
    void onBackKey(Event& e);

    ViewClass m_firstView;
    std::any m_firstData;
    ViewNavigator* m_navigator = nullptr;
    ScopedListener m_backKey;
    ScopedListener m_activate, m_deactivate;
};

} // namespace platform

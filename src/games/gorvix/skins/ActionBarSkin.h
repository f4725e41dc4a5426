#pragma once

#include "platform/inject/IInjectable.h"
#include "platform/ui/Group.h"
#include "platform/ui/Skin.h"

#include <array>

namespace platform {
class Image;
}

namespace mobile {
class IScaler;
}

namespace gorvix {

/// The application action bar's look: its band picture with the navigation, title and action
/// parts in a row. It takes no part in its host's layout, and none of the bar's states changes
/// it.
class ActionBarSkin : public platform::Skin, public platform::IInjectable {
public:
    static constexpr std::array<const char*, 8> STATES = {"titleContentWithActionAndNavigation",
                                                          "titleContentWithNavigation",
                                                          "titleContentWithAction",
                                                          "titleContent",
                                                          "titleWithActionAndNavigation",
                                                          "titleWithNavigation",
                                                          "titleWithAction",
                                                          "title"};
    /// The bar's height on the design canvas.
    static constexpr double HEIGHT = 56;

    ActionBarSkin();
    void inject(platform::Injector& injector) override;

    platform::HGroup* row() const { return m_row; }
    platform::HGroup* navigationGroup() const { return m_navigation; }
    platform::HGroup* titleGroup() const { return m_title; }
    platform::HGroup* actionGroup() const { return m_action; }

    std::string styleTypeName() const override { return "ActionBarSkin"; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    const mobile::IScaler* m_scaler = nullptr;
    platform::Image* m_background = nullptr;
    platform::HGroup* m_row;
    platform::HGroup* m_navigation;
    platform::HGroup* m_title;
    platform::HGroup* m_action;
};

} // namespace gorvix

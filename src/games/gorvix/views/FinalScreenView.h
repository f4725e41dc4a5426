#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

namespace platform {
class Image;
}

namespace mobile {
class IScaler;
}

namespace gorvix {

/// The picture that closes the game, shown in place of the level-complete screen after the last
/// level (with that level as LevelData). A tap anywhere goes back to the main menu.
class FinalScreenView : public platform::View, public IViewMusic, public platform::IInjectable {
public:
    static constexpr const char* NAME = "FinalScreenView";
    static constexpr unsigned CONTENT_SCALE = 2;

    FinalScreenView();

    std::string music() const override { return "theme"; }
    void inject(platform::Injector& injector) override;
    void postConstruct() override;

    platform::Image* backgroundPicture() const { return m_background; }
    platform::Image* contentPicture() const { return m_content; }

    void onTap();

protected:
    void viewActivated() override;
    void viewDeactivated() override;
    void updateDisplayList(double width, double height) override;

private:
    mobile::IScaler* m_scaler = nullptr;
    platform::Image* m_background = nullptr;
    platform::Image* m_content = nullptr;
    bool m_leaving = false;
};

} // namespace gorvix

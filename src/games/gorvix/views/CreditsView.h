#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "games/gorvix/views/StageFrameListener.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <optional>

namespace mobile {
class IScaler;
}
namespace platform {
class Group;
class Image;
} // namespace platform

namespace gorvix {

/// The credits: one tall picture crawling upward through a window, over and over. The crawl
/// starts when the picture has loaded, just below the window, and starts again from there each
/// time the picture has wholly passed above the window. It runs on display frames for as long
/// as the screen exists. The view is reported when the application comes back to the fore.
class CreditsView : public platform::View, public platform::IInjectable, public IViewMusic {
public:
    static constexpr const char* music = "theme";
    static constexpr const char* TITLE = "Credits";
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "CreditsView";
    static constexpr const char* VIEW_NAME = "Credits";
    static constexpr const char* CREDITS_PICTURE = "CreditsText";
    /// Layout units per second.
    static constexpr double SPEED = 50;

    CreditsView();
    ~CreditsView() override;

    void inject(platform::Injector& injector) override;
    const char* viewMusic() const override { return music; }

    platform::Group* theGroup() const { return m_theGroup; }
    platform::Image* theImage() const { return m_theImage; }
    platform::Image* theMask() const { return m_theMask; }
    platform::Image* theScreen() const { return m_theScreen; }
    platform::Image* theBack() const { return m_theBack; }
    platform::Image* bgMask() const { return m_bgMask; }
    bool crawling() const { return m_startTime.has_value(); }
    double startPosition() const { return m_startPosition; }

    /// The picture's place after `elapsedMs` of crawl from `startPosition`.
    static double crawlY(double startPosition, double elapsedMs) {
        return startPosition - elapsedMs * SPEED / 1000;
    }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void onPictureLoaded();
    void startCrawl();
    void onFrame();
    std::int64_t now() const;

    mobile::IScaler* m_scaler = nullptr;
    platform::Group* m_theGroup = nullptr;
    platform::Image* m_theImage = nullptr;
    platform::Image* m_theMask = nullptr;
    platform::Image* m_theScreen = nullptr;
    platform::Image* m_theBack = nullptr;
    platform::Image* m_bgMask = nullptr;
    bool m_pictureReady = false;
    std::optional<std::int64_t> m_startTime;
    double m_startPosition = 0;
    StageFrameListener m_frame{*this, [this] { onFrame(); }};
    platform::ScopedListener m_appActivate;
};

} // namespace gorvix

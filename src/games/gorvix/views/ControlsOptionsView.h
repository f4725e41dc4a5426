#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "games/gorvix/views/StageFrameListener.h"
#include "platform/display/DisplayObject.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mobile {
class AnimatedSpriteSheet;
class IScaler;
class Pager;
} // namespace mobile
namespace platform {
class Button;
class Group;
class Image;
class Scroller;
} // namespace platform

namespace gorvix {

class IGameData;

/// The chooser of the on-screen pad layout: four demo pages, one per layout, browsed by
/// swiping or with the two arrows (both wrap around), a pager, and a save button that is grey
/// while the page shown is the stored choice (it still saves when tapped). Over the pages sits
/// the dog, a tailless picture whose tail wags on its own sheet and sways with the screen's
/// swing, beside an idling iron ball.
class ControlsOptionsView : public platform::View, public platform::IInjectable, public IViewMusic {
public:
    static constexpr const char* music = "bubbles";
    static constexpr const char* TITLE = "ControllerOptionsView";
    /// The name the screen is registered and opened by.
    static constexpr const char* NAME = "ControlsOptionsView";
    static constexpr const char* VIEW_NAME = "Control Options";
    static constexpr unsigned PAGES = 4;
    /// Announced when the swing or the pictures' scale takes another value.
    static constexpr const char* CURRENT_OFFSET_CHANGE = "currentOffsetChange";
    static constexpr const char* MY_SCALE_CHANGE = "myScaleChange";
    static constexpr double CONTROLLER_SCALE = 0.8;
    static constexpr double ACTIVE_PAGER_OFFSET = 0;
    static constexpr double INACTIVE_PAGER_OFFSET = 3;
    static constexpr double PAGER_SIZE = 40;
    static constexpr double BUTTON_SCALE = 1;
    static constexpr double TAIL_SCALE = 0.3;
    static constexpr double DEF_SCALE = 1;
    static constexpr double PAGER_START_Y = 485;
    static constexpr double GF_R = 0.212671;
    static constexpr double GF_G = 0.71516;
    static constexpr double GF_B = 0.072169;
    static constexpr platform::DisplayObject::ColorMatrix GREY_FILTER{
        GF_R, GF_G, GF_B, 0, 0, GF_R, GF_G, GF_B, 0, 0, GF_R, GF_G, GF_B, 0, 0, 0, 0, 0, 1, 0};

    /// Where the tail's root sits in the dog's pictures, in pixels of their shared 300 x 300
    /// frame: the tail turns about it, so it stays on the dog's rump.
    static constexpr double TAIL_ROOT_X = 225;
    static constexpr double TAIL_ROOT_Y = 243.75;

    /// The tail sheet's place and turn (degrees) for a tailless dog whose picture frame has its
    /// top-left corner at (bodyX, bodyY) and is drawn `pictureScale` units per pixel, at the
    /// swing `offset`: a sway of `offset` x TAIL_SCALE radians about the tail's root.
    struct TailPlacement {
        double x = 0, y = 0, rotation = 0;
    };
    static TailPlacement tailPlacement(double bodyX, double bodyY, double pictureScale,
                                       double offset);

    ControlsOptionsView();
    ~ControlsOptionsView() override;

    void inject(platform::Injector& injector) override;
    const char* viewMusic() const override { return music; }

    const std::vector<platform::UIComponent*>& controllers() const { return m_controllers; }
    platform::Scroller* theScroller() const { return m_theScroller; }
    mobile::Pager* thePager() const { return m_thePager; }
    platform::Button* theLeft() const { return m_theLeft; }
    platform::Button* theRight() const { return m_theRight; }
    platform::Button* theSave() const { return m_theSave; }
    /// The dog's tail-wag animation; it draws in the frame of `dogNoTail()`, beneath it.
    mobile::AnimatedSpriteSheet* theDog() const { return m_theDog; }
    platform::Image* dogNoTail() const { return m_dogNoTail; }
    mobile::AnimatedSpriteSheet* ironBall() const { return m_ironBall; }
    /// Screen units per pixel of the decoration's pictures (authored at the bundle's scale).
    double pictureScale() const;
    unsigned storedIndex() const { return m_storedIndex; }
    double currentOffset() const { return m_currentOffset; }
    double myScale() const { return m_myScale; }

    /// The page whose visible part is the widest (the earlier one on a tie, 0 when none shows).
    static unsigned selectedPage(const std::vector<double>& visibleWidths);
    /// How much of each page the scroller shows now.
    std::vector<double> visibleWidths() const;
    unsigned selected() const { return selectedPage(visibleWidths()); }

    void scrollTo(unsigned page);
    void onLeft();
    void onRight();
    void onSave();

protected:
    void viewCreated() override { takeStoredChoice(); }
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void followUp(unsigned page);
    void onFrame();
    void takeStoredChoice();
    double ratio() const;

    IGameData* m_gameData = nullptr;
    mobile::IScaler* m_scaler = nullptr;
    std::vector<platform::UIComponent*> m_controllers;
    platform::Scroller* m_theScroller = nullptr;
    mobile::Pager* m_thePager = nullptr;
    platform::Button* m_theLeft = nullptr;
    platform::Button* m_theRight = nullptr;
    platform::Button* m_theSave = nullptr;
    platform::Image* m_controlsBack = nullptr;
    mobile::AnimatedSpriteSheet* m_theDog = nullptr;
    platform::Image* m_dogNoTail = nullptr;
    mobile::AnimatedSpriteSheet* m_ironBall = nullptr;
    unsigned m_storedIndex = 0;
    bool m_choiceTaken = false;
    double m_currentOffset = 0;
    std::optional<std::int64_t> m_offsetStart;
    double m_myScale = 1;
    StageFrameListener m_frame{*this, [this] { onFrame(); }};
    platform::ScopedListener m_appActivate;
};

} // namespace gorvix

#pragma once

#include "games/gorvix/skins/PopupOpenEffect.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/Skin.h"

namespace mobile {
class IScaler;
class SpriteSheet;
} // namespace mobile
namespace platform {
class Group;
class Image;
class Shape;
} // namespace platform

namespace gorvix {

/// The look of every message popup: a dim backdrop over the whole popup (`popupBack`), and
/// the panel (`popupContent`) centred on it: the host's picture (its "background" style, a
/// path), the host's buttons in `contentGroup` on the picture (in the free space right of its
/// middle, or in its top right corner when the host's "contentPlacement" style is "corner",
/// shrunk to fit there), and the `stars` decoration over
/// its top edge, hidden while the game screen shows a hint. Sprite-sheet art is drawn at
/// `sheetScale` (1 / the bundle's scaleDifference) and the panel at the screen ratio, shrunk
/// when it would not fit. Once wired, it plays `completeEffect`, whose start asks for the
/// whoosh.
class PopupSkin : public platform::Skin, public platform::IInjectable {
public:
    static constexpr double GAP = 16;
    /// Where the buttons go on the picture, as shares of its size: left, top, right, bottom.
    static constexpr double BUTTONS_AREA[4] = {0.67, 0.36, 0.97, 0.95};
    /// The corner button's inset from the picture's edges, as a share of its width.
    static constexpr double CORNER_INSET = 0.025;
    static constexpr std::uint32_t BACK_COLOR = 0x000000;
    static constexpr double BACK_ALPHA = 0.55;
    /// How much of the stars' height rises above the panel.
    static constexpr double STARS_RISE = 0.55;
    /// The share of the popup the panel may cover at most.
    static constexpr double FIT = 0.92;
    static constexpr const char* STARS_FRAME = "stars";

    PopupSkin();
    ~PopupSkin() override;

    void inject(platform::Injector& injector) override;
    void postConstruct() override;
    void setHostComponent(platform::SkinnableComponent* host) override;

    double sheetScale() const { return m_sheetScale; }
    platform::Shape* popupBack() const { return m_popupBack; }
    platform::UIComponent* popupContent() const { return m_popupContent; }
    platform::Image* picture() const { return m_picture; }
    platform::Group* contentGroup() const { return m_contentGroup; }
    mobile::SpriteSheet* stars() const { return m_stars; }
    PopupOpenEffect& completeEffect() { return m_completeEffect; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void takeSheetData();

    mobile::IScaler* m_scaler = nullptr;
    platform::EventDispatcher* m_dispatcher = nullptr;
    double m_sheetScale = 1;
    double m_effectScale = 1;
    platform::Shape* m_popupBack = nullptr;
    platform::UIComponent* m_popupContent = nullptr;
    platform::Image* m_picture = nullptr;
    platform::Group* m_contentGroup = nullptr;
    mobile::SpriteSheet* m_stars = nullptr;
    PopupOpenEffect m_completeEffect;
    platform::ScopedListener m_sheetListener;
    platform::ScopedListener m_effectStart;
};

} // namespace gorvix

#pragma once

#include "games/gorvix/skins/PopupOpenEffect.h"
#include "platform/display/Geometry.h"
#include "platform/inject/IInjectable.h"
#include "platform/ui/Skin.h"

#include <memory>

namespace mobile {
class IScaler;
}
namespace platform {
class Group;
class Image;
class NineSliceImage;
class Shape;
class Texture;
} // namespace platform

namespace gorvix {

/// The look of the more-games popup: a dim backdrop (`popupBack`) and the panel
/// (`popupContent`) centred on it, drawn as a nine-slice stretch of the bundle picture
/// "more_games_background" (`backgroundImage`) with the title (`backgroundLabel`) in its top
/// band and the column of entries (`contentGroup`) below. The panel follows the column's size.
/// A tap anywhere on the panel closes the popup. Once wired it plays the elastic opening, whose
/// start asks for the whoosh.
class MoreGamesPopupSkin : public platform::Skin, public platform::IInjectable {
public:
    static constexpr const char* BACKGROUND_CLASS = "more_games_background";
    static constexpr const char* TITLE_PICTURE = "MoreGamesTitle";
    /// The stretchable centre of the background, in its design units.
    static constexpr platform::Rect NINE_SLICE_CENTER{25, 60, 600, 280};
    static constexpr double TITLE_BAND = 60;
    static constexpr double SIDE_MARGIN = 25;
    static constexpr double TOP_MARGIN = 10;
    static constexpr double BOTTOM_MARGIN = 30;
    static constexpr double MIN_WIDTH = 420;
    static constexpr double MIN_HEIGHT = 200;

    MoreGamesPopupSkin();
    ~MoreGamesPopupSkin() override;

    void inject(platform::Injector& injector) override;
    /// (Spelt as the game has always spelt it.)
    void postContruct();
    void postConstruct() override { postContruct(); }

    platform::Shape* popupBack() const { return m_popupBack; }
    platform::UIComponent* popupContent() const { return m_popupContent; }
    platform::NineSliceImage* backgroundImage() const { return m_backgroundImage; }
    platform::Image* backgroundLabel() const { return m_backgroundLabel; }
    platform::Group* contentGroup() const { return m_contentGroup; }
    PopupOpenEffect& completeEffect() { return m_completeEffect; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    mobile::IScaler* m_scaler = nullptr;
    platform::EventDispatcher* m_dispatcher = nullptr;
    platform::Shape* m_popupBack = nullptr;
    platform::UIComponent* m_popupContent = nullptr;
    platform::NineSliceImage* m_backgroundImage = nullptr;
    platform::Image* m_backgroundLabel = nullptr;
    platform::Group* m_contentGroup = nullptr;
    /// The background is authored at this many pixels per unit; it is stretched in pixels and
    /// drawn scaled down.
    double m_backgroundDensity = 1;
    double m_effectScale = 1;
    PopupOpenEffect m_completeEffect;
    platform::ScopedListener m_effectStart;
};

} // namespace gorvix

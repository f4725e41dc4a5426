#pragma once

#include "platform/inject/IInjectable.h"
#include "platform/ui/Skin.h"

namespace platform {
class Button;
class Group;
class Image;
class Label;
class Scroller;
class Shape;
} // namespace platform

namespace mobile {

class IScaler;
class IncentivesActionBarSkin;

/// The rewards screen's look, back to front: its background picture, its own bar (title and
/// close button) and a scroller over the screen's content (`contentGroup`, with
/// `backgroundRect` behind it). The content is laid out for a portrait reference of 480 x 800
/// and drawn at `scale` = min(width / 480, height / 800), so a short window scrolls it; the bar
/// is drawn at the density class / 160.
class IncentivesViewSkin : public platform::Skin, public platform::IInjectable {
public:
    static constexpr double REFERENCE_WIDTH = 480;
    static constexpr double REFERENCE_HEIGHT = 800;

    IncentivesViewSkin();
    void inject(platform::Injector& injector) override;

    double scale() const { return m_scale; }
    IncentivesActionBarSkin* actionBar() const { return m_actionBar; }
    platform::Scroller* scroller() const { return m_scroller; }
    platform::Group* contentGroup() const { return m_content; }
    platform::Button* closeButton() const { return m_close; }
    platform::Shape* backgroundRect() const { return m_backgroundRect; }

    std::string styleTypeName() const override { return "IncentivesViewSkin"; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    const IScaler* m_scaler = nullptr;
    double m_scale = 1;
    platform::Image* m_background;
    IncentivesActionBarSkin* m_actionBar;
    platform::Label* m_title;
    platform::Button* m_close;
    platform::Scroller* m_scroller;
    platform::Shape* m_backgroundRect;
    platform::Group* m_content;
};

} // namespace mobile

/*
 * Lays out the rewards screen in layers: a zoomed background picture, a scroller with the content,
 * and an action bar on top. The constructor builds the tree, inject supplies the screen density,
 * and updateDisplayList computes two separate scales, one from the window size for the content and
 * one from the density for the bar.
 */
#include "mobile/incentives/skins/IncentivesViewSkin.h"

#include "mobile/incentives/skins/IncentivesActionBarSkin.h"
#include "mobile/incentives/skins/base/ImageButtonSkin.h"
#include "mobile/util/IScaler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/SkinnableContainer.h"
#include "platform/ui/ViewNavigator.h"

#include <algorithm>

namespace mobile {

IncentivesViewSkin::IncentivesViewSkin() {
    m_background = addChild(std::make_unique<platform::Image>());
    m_background->setName("background");
    m_background->setSource(std::string("BackgroundImage"));
    m_background->setScaleMode(platform::Image::ScaleMode::Zoom);

    m_scroller = addChild(std::make_unique<platform::Scroller>());
    m_scroller->setName("scroller");
    auto* viewport = m_scroller->setViewport(std::make_unique<platform::Group>());
    // Added before the content group so that the translucent panel is drawn behind the content and
    // scrolls with it.
    m_backgroundRect = viewport->addChild(std::make_unique<platform::Shape>());
    m_backgroundRect->setName("backgroundRect");
    m_content = viewport->addChild(std::make_unique<platform::Group>());
    m_content->setName("contentGroup");
    registerPart("contentGroup", m_content);

    // Over the scroller, so that content scrolled up passes beneath it.
    m_actionBar = addChild(std::make_unique<IncentivesActionBarSkin>());
    m_actionBar->setName("actionBar");
    m_title = m_actionBar->titleGroup()->addElement(std::make_unique<platform::Label>());
    m_title->setStyle("color", double(0xFFFFFF));
    m_title->setStyle("fontSize", 26.0);
    m_close = m_actionBar->actionGroup()->addElement(std::make_unique<platform::Button>());
    m_close->setName("closeButton");
    m_close->setSkinClass({"IncentivesCloseButtonSkin", [] {
                               return std::make_unique<incentives::IncentivesCloseButtonSkin>();
                           }});
    m_close->setSize(incentives::IncentivesCloseButtonSkin::WIDTH,
                     incentives::IncentivesCloseButtonSkin::HEIGHT);
    m_close->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
        // The close leaves the screen as Back does.
        auto* view = dynamic_cast<platform::View*>(hostComponent());
        if (view && view->navigator())
            view->navigator()->popView();
    });
}

void IncentivesViewSkin::inject(platform::Injector& injector) {
    // May stay null when no scaler is registered; the bar is then drawn at density 160.
    m_scaler = injector.find<IScaler>();
}

void IncentivesViewSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    // Copied on every layout pass, so a changed title shows up with the next one.
    if (auto* view = dynamic_cast<platform::View*>(hostComponent()))
        m_title->setText(view->title());
    // The smaller ratio keeps the whole reference area inside the window. Against 480 x 800, a
    // window of 720 x 1280 gives 1.5 and 1.6, so 1.5 is used. A window without a size falls back
    // to 1, which avoids a zero scale.
    m_scale = std::min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT);
    if (m_scale <= 0)
        m_scale = 1;

    m_background->setLayoutBoundsSize(width, height);
    m_background->setPosition(0, 0);

    // The bar follows density, not window size: at 320 the scale is 2, and a bar measuring 64
    // takes up 128. The scroller gets the height that remains, never less than 0.
    const double barScale = (m_scaler ? m_scaler->applicationDPI() : 160) / 160;
    m_actionBar->setScale(barScale);
    const double barH = m_actionBar->getExplicitOrMeasuredHeight() * barScale;
    m_actionBar->setLayoutBoundsSize(width, barH);
    m_actionBar->setPosition(0, 0);

    m_scroller->setLayoutBoundsSize(width, std::max(0.0, height - barH));
    m_scroller->setPosition(0, barH);

    // The content at the screen's scale, centred, as tall as it measures: the scroller's range
    // is what runs past the window.
    auto* host = dynamic_cast<platform::SkinnableContainer*>(hostComponent());
    // Measures the group that really holds the elements, which for a container host is its own
    // content group; m_content stands in otherwise.
    platform::UIComponent* measured = host ? host->contentGroup() : m_content;
    const double cw = measured->measuredWidth();
    const double ch = measured->measuredHeight();
    // Applied only on a change, so that an unchanged scale does not ask for another layout of the
    // content.
    if (m_content->scaleX() != m_scale) {
        m_content->setScale(m_scale);
        m_content->invalidateDisplayList();
    }
    m_content->setLayoutBoundsSize(cw * m_scale, ch * m_scale);
    // Content wider than the window starts at the left edge instead of a negative position.
    // Content measuring 440 at scale 1.5 is 660 wide, so in a 720 window it starts at 30.
    const double left = std::max(0.0, (width - cw * m_scale) / 2);
    m_content->setPosition(left, 0);

    auto& g = m_backgroundRect->graphics();
    // The shape is redrawn on each pass, so the previous rectangle has to go first.
    g.clear();
    // Five less in each direction, with the 2.5 offset below, leaves an even 2.5 margin inside the
    // content's edges. Content too small for that draws no rectangle.
    const double rw = std::max(0.0, cw * m_scale - 5), rh = std::max(0.0, ch * m_scale - 5);
    if (rw > 0 && rh > 0) {
        g.beginFill(0xFFFFFF, 0.35);
        g.drawRect(0, 0, rw, rh);
        g.endFill();
    }
    m_backgroundRect->setPosition(left + 2.5, 2.5);
}

} // namespace mobile

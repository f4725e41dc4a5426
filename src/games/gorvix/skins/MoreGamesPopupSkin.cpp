/*
 * Builds and lays out the more-games popup: a dim backdrop with a panel that grows with its column
 * of entries. createChildren() makes the parts, and updateDisplayList() derives every size from
 * the column. The opening effect never touches the panel's scale itself: it stores a number in
 * m_effectScale and invalidates, and the next layout applies it.
 */
#include "games/gorvix/skins/MoreGamesPopupSkin.h"

#include "games/gorvix/popups/MoreGamesPopup.h"
#include "games/gorvix/resources/AssetsBundle.h"
#include "mobile/util/IScaler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureCache.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/NineSliceImage.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

using namespace platform;

MoreGamesPopupSkin::MoreGamesPopupSkin() {
    // Connected in the constructor, so the listener is in place before postContruct() starts the
    // effect and "effectStart" is sent.
    m_effectStart = ScopedListener(m_completeEffect, PopupOpenEffect::EFFECT_START, [this](Event&) {
        PopupOpenEffect::requestWhoosh(m_dispatcher, *this);
    });
}

MoreGamesPopupSkin::~MoreGamesPopupSkin() {
    // The effect's setter holds a bare pointer to this skin, so the frames must end before the
    // skin goes.
    m_completeEffect.stop();
}

void MoreGamesPopupSkin::inject(Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    m_scaler = injector.find<mobile::IScaler>();
}

void MoreGamesPopupSkin::postContruct() {
    // Off stage nothing plays, and m_effectScale keeps its initial 1, so the panel is laid out at
    // full size.
    m_completeEffect.playFor(*this, m_popupContent, [this](double s) {
        m_effectScale = s;
        invalidateDisplayList();
    });
}

void MoreGamesPopupSkin::createChildren() {
    Skin::createChildren();
    m_popupBack = addChild(std::make_unique<Shape>());
    m_popupBack->setName("popupBack");
    m_popupContent = addChild(std::make_unique<UIComponent>());
    m_popupContent->setName("popupContent");
    m_popupContent->addEventListener(MouseEvent::CLICK, [this](Event&) {
        if (auto* popup = dynamic_cast<MoreGamesPopup*>(hostComponent()))
            popup->close();
    });
    m_backgroundImage = m_popupContent->addChild(std::make_unique<NineSliceImage>());
    m_backgroundImage->setName("backgroundImage");
    // A fresh picture of the bundle class, stretched from now on to whatever size the panel
    // takes.
    if (UIContext* ctx = UIContext::of(hostComponent()); ctx && ctx->textures()) {
        AssetsBundle bundle = AssetsBundle::of(ctx);
        if (auto file = bundle.classFile(BACKGROUND_CLASS)) {
            if (auto picture = ctx->textures()->get(*file)) {
                // The slice centre is given in design units but cut in picture pixels. At a
                // density of 2 it becomes 50, 120, 1200, 560, and the image's scale of 0.5 brings
                // the result back to units.
                double d = m_backgroundDensity = bundle.scaleDifference();
                const Rect& c = NINE_SLICE_CENTER;
                m_backgroundImage->setSource(picture->clone(),
                                             {c.x * d, c.y * d, c.width * d, c.height * d});
                m_backgroundImage->setScale(1 / d);
            }
        }
    }
    m_backgroundLabel = m_popupContent->addChild(std::make_unique<Image>());
    m_backgroundLabel->setName("backgroundLabel");
    m_backgroundLabel->setSource(std::string(TITLE_PICTURE));
    m_backgroundLabel->setMouseEnabled(false);
    m_contentGroup = m_popupContent->addChild(std::make_unique<Group>());
    m_contentGroup->setName("contentGroup");
    registerPart("contentGroup", m_contentGroup);
}

void MoreGamesPopupSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    auto& back = m_popupBack->graphics();
    back.clear();
    back.beginFill(0x000000, 0.55);
    back.drawRect(0, 0, width, height);
    back.endFill();

    double colW = m_contentGroup->getExplicitOrMeasuredWidth();
    double colH = m_contentGroup->getExplicitOrMeasuredHeight();
    // A column 300 wide needs 350 with its margins, so the minimum of 420 wins; one 500 wide gives
    // a panel of 550.
    double panelW = std::max(MIN_WIDTH, colW + 2 * SIDE_MARGIN);
    double top = TITLE_BAND + TOP_MARGIN;
    double panelH = std::max(MIN_HEIGHT, top + colH + BOTTOM_MARGIN);
    m_contentGroup->setLayoutBoundsSize(colW, colH);
    // Spare height from the minimum is split evenly around the column. With a column 40 high the
    // panel is 200, 60 is left over, and the column starts at 70 + 30 = 100.
    m_contentGroup->setPosition((panelW - colW) / 2,
                                top + (panelH - top - BOTTOM_MARGIN - colH) / 2);

    m_popupContent->setActualSize(panelW, panelH);
    // Sized in pixels to match the 1 / density scale set in createChildren(); both must use the
    // same density or the background no longer covers the panel.
    m_backgroundImage->setActualSize(panelW * m_backgroundDensity, panelH * m_backgroundDensity);
    // The panel takes every tap on it, entries' taps included once they have had them.
    auto& panel = m_popupContent->graphics();
    panel.clear();
    // The fill is fully transparent: it adds nothing to the picture and only gives the panel an
    // area to hit.
    panel.beginFill(0, 0);
    panel.drawRect(0, 0, panelW, panelH);
    panel.endFill();

    double lw = m_backgroundLabel->measuredWidth(), lh = m_backgroundLabel->measuredHeight();
    m_backgroundLabel->setLayoutBoundsSize(lw, lh);
    m_backgroundLabel->setPosition((panelW - lw) / 2, std::max(0.0, (TITLE_BAND - lh) / 2));

    double s = m_effectScale;
    m_popupContent->setScale(s);
    // Centring uses the scaled size, so the panel grows from its middle: a 420 panel at scale 0.3
    // is 126 wide and sits at x = 337 on a width of 800.
    m_popupContent->setPosition((width - panelW * s) / 2, (height - panelH * s) / 2);
}

} // namespace gorvix

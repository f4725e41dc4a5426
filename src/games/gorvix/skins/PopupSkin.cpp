/*
 * Builds and lays out the message popups: backdrop, picture, buttons and stars. The host supplies
 * the picture path, the placement of the buttons and the sprite sheet; the sheet is taken again
 * whenever the host announces a change. Wiring sets the sheet scale and starts the opening effect,
 * which only stores its scale and invalidates. updateDisplayList() then combines that scale with
 * the fit to the screen.
 */
#include "games/gorvix/skins/PopupSkin.h"

#include "games/gorvix/popups/GorvixPopup.h"
#include "games/gorvix/popups/Level4Hint.h"
#include "games/gorvix/resources/AssetsBundle.h"
#include "mobile/components/spriteSheet/SpriteSheet.h"
#include "mobile/util/IScaler.h"
#include "platform/display/Shape.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

using namespace platform;

PopupSkin::PopupSkin() {
    m_effectStart = ScopedListener(m_completeEffect, PopupOpenEffect::EFFECT_START, [this](Event&) {
        PopupOpenEffect::requestWhoosh(m_dispatcher, *this);
        // The hint may have come or gone since the children were made, so the stars' visibility is
        // decided again at the start; the layout must follow, because visible stars take up
        // height.
        if (m_stars)
            m_stars->setVisible(!Level4Hint::showHint());
        invalidateDisplayList();
    });
}

PopupSkin::~PopupSkin() {
    // The effect calls back into this skin on each frame and must be silent before the members are
    // destroyed.
    m_completeEffect.stop();
}

void PopupSkin::inject(Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    m_scaler = injector.find<mobile::IScaler>();
}

void PopupSkin::postConstruct() {
    // With a scaleDifference of 2 the sheet art is drawn at 0.5.
    m_sheetScale = 1 / AssetsBundle::of(context()).scaleDifference();
    // Works in either order with createChildren(): stars that exist get the scale here, later ones
    // take m_sheetScale when they are made.
    if (m_stars) {
        m_stars->setScaleX(m_sheetScale);
        m_stars->setScaleY(m_sheetScale);
    }
    invalidateDisplayList();
    m_completeEffect.playFor(*this, m_popupContent, [this](double s) {
        m_effectScale = s;
        invalidateDisplayList();
    });
}

void PopupSkin::setHostComponent(SkinnableComponent* host) {
    Skin::setHostComponent(host);
    // Drops the listener on the previous host, so its sheet changes no longer reach this skin.
    m_sheetListener.reset();
    if (auto* popup = dynamic_cast<GorvixPopup*>(host))
        m_sheetListener = ScopedListener(*popup, GorvixPopup::SHEET_DATA_CHANGE,
                                         [this](Event&) { takeSheetData(); });
    takeSheetData();
}

void PopupSkin::takeSheetData() {
    auto* popup = dynamic_cast<GorvixPopup*>(hostComponent());
    // Without stars this does nothing, which is why createChildren() calls it again once they
    // exist. A host that is no GorvixPopup clears their data.
    if (m_stars)
        m_stars->setData(popup ? popup->sheetData() : nullptr);
}

void PopupSkin::createChildren() {
    Skin::createChildren();
    // A shape is not interactive: a tap on the backdrop targets the skin itself.
    m_popupBack = addChild(std::make_unique<Shape>());
    m_popupBack->setName("popupBack");
    m_popupContent = addChild(std::make_unique<UIComponent>());
    m_popupContent->setName("popupContent");
    m_picture = m_popupContent->addChild(std::make_unique<Image>());
    m_picture->setName("picture");
    m_picture->setScaleMode(Image::ScaleMode::Stretch);
    if (hostComponent()) {
        std::string background = hostComponent()->getStyleString("background");
        if (!background.empty())
            m_picture->setSource(AssetsBundle::packagedPath(background));
    }
    m_contentGroup = m_popupContent->addChild(std::make_unique<Group>());
    m_contentGroup->setName("contentGroup");
    registerPart("contentGroup", m_contentGroup);
    m_stars = m_popupContent->addChild(std::make_unique<mobile::SpriteSheet>());
    m_stars->setName("stars");
    // The atlas is the popup's, shared with its buttons.
    m_stars->setDisposeReplacedData(false);
    m_stars->setDisposeOnRemove(false);
    m_stars->setFrame(STARS_FRAME);
    m_stars->setScaleX(m_sheetScale);
    m_stars->setScaleY(m_sheetScale);
    m_stars->setVisible(!Level4Hint::showHint());
    takeSheetData();
}

void PopupSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    auto& back = m_popupBack->graphics();
    back.clear();
    back.beginFill(BACK_COLOR, BACK_ALPHA);
    back.drawRect(0, 0, width, height);
    back.endFill();

    double picW = m_picture->measuredWidth() * m_sheetScale;
    double picH = m_picture->measuredHeight() * m_sheetScale;
    m_picture->setLayoutBoundsSize(picW, picH);
    m_picture->setPosition(0, 0);

    double colW = m_contentGroup->getExplicitOrMeasuredWidth();
    double colH = m_contentGroup->getExplicitOrMeasuredHeight();
    m_contentGroup->setLayoutBoundsSize(colW, colH);
    double panelW = picW, panelH = picH;
    if (picW <= 0 || picH <= 0) {
        // No picture: the buttons are the panel.
        m_contentGroup->setScale(1);
        m_contentGroup->setPosition(0, 0);
        panelW = colW;
        panelH = colH;
    } else if (colW > 0 && colH > 0) {
        // The buttons stand on the picture, so the panel is the picture alone.
        bool corner =
            hostComponent() && hostComponent()->getStyleString("contentPlacement") == "corner";
        if (corner) {
            // For a picture 600 wide the inset is 15 on both axes; a column 50 wide then stands at
            // x = 535, y = 15.
            double inset = CORNER_INSET * picW;
            m_contentGroup->setScale(1);
            m_contentGroup->setPosition(picW - inset - colW, inset);
        } else {
            double areaW = (BUTTONS_AREA[2] - BUTTONS_AREA[0]) * picW;
            double areaH = (BUTTONS_AREA[3] - BUTTONS_AREA[1]) * picH;
            // Shrinks but never enlarges. On a 600 x 400 picture the area is 180 x 236; a 240 x
            // 200 column gets k = 0.75, becomes 180 x 150 and is centred at x = 402, y = 187.
            double k = std::min({1.0, areaW / colW, areaH / colH});
            m_contentGroup->setScale(k);
            m_contentGroup->setPosition(BUTTONS_AREA[0] * picW + (areaW - colW * k) / 2,
                                        BUTTONS_AREA[1] * picH + (areaH - colH * k) / 2);
        }
    }

    // The part of the stars above the panel's top edge; it stays 0 when they are hidden, and the
    // panel is then centred alone.
    double rise = 0;
    if (m_stars->visible()) {
        double sw = m_stars->measuredWidth(), sh = m_stars->measuredHeight();
        m_stars->setLayoutBoundsSize(sw, sh);
        m_stars->setPosition((picW - sw) / 2, -sh * STARS_RISE);
        rise = sh * STARS_RISE;
    }

    m_popupContent->setActualSize(panelW, panelH);
    // The panel takes taps anywhere on it, so they never reach the backdrop.
    auto& panel = m_popupContent->graphics();
    panel.clear();
    panel.beginFill(0, 0);
    panel.drawRect(0, 0, panelW, panelH);
    panel.endFill();
    // An empty panel has nothing to scale, and the fit below divides by its size.
    if (panelW <= 0 || panelH <= 0)
        return;
    double ratio = m_scaler ? m_scaler->ratioMin() : 1;
    // The smallest limit wins. A 600 x 400 panel with a rise of 55 on 800 x 480 at ratio 1 is held
    // by its height: 441.6 / 455, about 0.97.
    double fit = std::min({ratio, width * FIT / panelW, height * FIT / (panelH + rise)});
    // The effect multiplies the fitted scale, so its overshoot can briefly pass the FIT share.
    double s = fit * m_effectScale;
    m_popupContent->setScale(s);
    // Panel and rise are centred as one block, then the panel is moved down by the scaled rise to
    // leave the stars their room.
    m_popupContent->setPosition((width - panelW * s) / 2,
                                (height - (panelH + rise) * s) / 2 + rise * s);
}

} // namespace gorvix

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
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

using namespace platform;

MoreGamesPopupSkin::MoreGamesPopupSkin() {
    m_effectStart = ScopedListener(m_completeEffect, PopupOpenEffect::EFFECT_START, [this](Event&) {
        PopupOpenEffect::requestWhoosh(m_dispatcher, *this);
    });
}

MoreGamesPopupSkin::~MoreGamesPopupSkin() {
    m_completeEffect.stop();
}

void MoreGamesPopupSkin::inject(Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    m_scaler = injector.find<mobile::IScaler>();
}

void MoreGamesPopupSkin::postContruct() {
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
    m_backgroundImage = m_popupContent->addChild(std::make_unique<UIComponent>());
    m_backgroundImage->setName("backgroundImage");
    // A fresh picture of the bundle class; it is drawn from now on at whatever size the panel
    // takes.
    if (UIContext* ctx = UIContext::of(hostComponent()); ctx && ctx->textures()) {
        AssetsBundle bundle = AssetsBundle::of(ctx);
        if (auto file = bundle.classFile(BACKGROUND_CLASS)) {
            if (auto picture = ctx->textures()->get(*file)) {
                m_nineSlice = picture->clone();
                m_nineSliceDensity = bundle.scaleDifference();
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

void MoreGamesPopupSkin::drawNineSlice(UIComponent& target, const std::shared_ptr<Texture>& picture,
                                       double density, const Rect& center, double w, double h) {
    Graphics& g = target.graphics();
    g.clear();
    if (!picture || picture->disposed() || w <= 0 || h <= 0)
        return;
    double pw = picture->width() / density, ph = picture->height() / density;
    // Source columns and rows in design units, then the target's.
    const double sx[4] = {0, center.x, center.x + center.width, pw};
    const double sy[4] = {0, center.y, center.y + center.height, ph};
    double right = pw - sx[2], bottom = ph - sy[2];
    double left = sx[1], top = sy[1];
    // Corners keep their size unless the target is smaller than both of them.
    double kx = std::min(1.0, w / std::max(1.0, left + right));
    double ky = std::min(1.0, h / std::max(1.0, top + bottom));
    const double dx[4] = {0, left * kx, w - right * kx, w};
    const double dy[4] = {0, top * ky, h - bottom * ky, h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect src{sx[col] * density, sy[row] * density, (sx[col + 1] - sx[col]) * density,
                     (sy[row + 1] - sy[row]) * density};
            Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.width > 0 && src.height > 0 && dst.width > 0 && dst.height > 0)
                g.drawBitmapRect(picture, src, dst, true);
        }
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
    double panelW = std::max(MIN_WIDTH, colW + 2 * SIDE_MARGIN);
    double top = TITLE_BAND + TOP_MARGIN;
    double panelH = std::max(MIN_HEIGHT, top + colH + BOTTOM_MARGIN);
    m_contentGroup->setLayoutBoundsSize(colW, colH);
    m_contentGroup->setPosition((panelW - colW) / 2,
                                top + (panelH - top - BOTTOM_MARGIN - colH) / 2);

    bool resized = m_popupContent->width() != panelW || m_popupContent->height() != panelH;
    m_popupContent->setActualSize(panelW, panelH);
    m_backgroundImage->setActualSize(panelW, panelH);
    if (resized || m_backgroundImage->graphics().empty())
        drawNineSlice(*m_backgroundImage, m_nineSlice, m_nineSliceDensity, NINE_SLICE_CENTER,
                      panelW, panelH);
    // The panel takes every tap on it, entries' taps included once they have had them.
    auto& panel = m_popupContent->graphics();
    panel.clear();
    panel.beginFill(0, 0);
    panel.drawRect(0, 0, panelW, panelH);
    panel.endFill();

    double lw = m_backgroundLabel->measuredWidth(), lh = m_backgroundLabel->measuredHeight();
    m_backgroundLabel->setLayoutBoundsSize(lw, lh);
    m_backgroundLabel->setPosition((panelW - lw) / 2, std::max(0.0, (TITLE_BAND - lh) / 2));

    double s = m_effectScale;
    m_popupContent->setScale(s);
    m_popupContent->setPosition((width - panelW * s) / 2, (height - panelH * s) / 2);
}

} // namespace gorvix

#include "games/gorvix/views/FinalScreenView.h"

#include "games/gorvix/resources/GorvixGlobals.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Texture.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIContext.h"
#include "platform/ui/ViewNavigator.h"

namespace gorvix {

FinalScreenView::FinalScreenView() {
    setName(NAME);
    setActionBarVisible(false);
    addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onTap(); });
    // Popping would show the game screen beneath, which starts the last level again: Back goes
    // home as a tap does.
    addEventListener(BACK_KEY_PRESSED, [this](platform::Event& e) {
        e.preventDefault();
        onTap();
    });
}

void FinalScreenView::inject(platform::Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
}

void FinalScreenView::postConstruct() {
    if (m_background)
        return;
    m_background = addChild(std::make_unique<platform::Image>());
    m_background->setName("finalBackground");
    m_background->setSource(std::string("FinalBackground"));
    m_background->setScaleMode(platform::Image::ScaleMode::Zoom);
    m_background->setSmooth(true);
    m_content = addChild(std::make_unique<platform::Image>());
    m_content->setName("finalContent");
    m_content->setSource(std::string("FinalContent"));
    m_content->setSmooth(true);
    invalidateDisplayList();
}

void FinalScreenView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    if (!m_background)
        return;
    m_background->setActualSize(width, height);
    m_background->setPosition(0, 0);
    // Authored at CONTENT_SCALE times its size: its pixels are drawn at ratioMin / CONTENT_SCALE,
    // whatever density the picture registry gives it.
    platform::UIContext* ctx = context();
    double density = ctx ? ctx->picture("FinalContent").density : 1;
    double rm = m_scaler ? m_scaler->ratioMin() : 1;
    m_content->setScale(rm / CONTENT_SCALE * density);
    m_content->setActualSize(m_content->getExplicitOrMeasuredWidth(),
                             m_content->getExplicitOrMeasuredHeight());
    double ry = m_scaler ? m_scaler->ratioY() : 1;
    m_content->setPosition((width - m_content->width() * m_content->scaleX()) / 2, 10 * ry);
}

void FinalScreenView::onTap() {
    if (m_leaving || !navigator())
        return;
    mobile::QVEvents::click("Final Screen Close");
    m_leaving = navigator()->popToFirstView();
}

void FinalScreenView::viewActivated() {
    mobile::QVEvents::view("Final Screen");
}

void FinalScreenView::viewDeactivated() {
    if (!GorvixGlobals::applicationActive)
        return;
    for (platform::Image* picture : {m_background, m_content}) {
        if (!picture)
            continue;
        // The pictures come from the shared texture cache: let go of them, never free them.
        picture->clearSource();
        removeChild(picture);
    }
    m_background = m_content = nullptr;
}

} // namespace gorvix

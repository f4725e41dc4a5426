#include "games/gorvix/views/CreditsView.h"

#include "games/gorvix/views/ScreenContext.h"
#include "mobile/events/StageEvent.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

using namespace platform;

namespace {
/// The window and its frame on the 800 x 480 design canvas.
constexpr double WINDOW_W = 560, WINDOW_H = 300, FRAME_W = 600, FRAME_H = 340, WINDOW_Y = 110;
} // namespace

CreditsView::CreditsView() {
    setTitle(TITLE);
    setOverlayControls(true);
}

CreditsView::~CreditsView() = default;

void CreditsView::inject(Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
    m_appActivate = ScopedListener(injector.dispatcher(), mobile::StageEvent::APPLICATION_ACTIVATE,
                                   [](Event&) { mobile::QVEvents::view(VIEW_NAME); });
}

std::int64_t CreditsView::now() const {
    UIContext* ctx = context();
    return ctx ? ctx->scheduler().now() : 0;
}

void CreditsView::createChildren() {
    View::createChildren();
    auto picture = [](const char* name, Image::ScaleMode mode) {
        auto image = std::make_unique<Image>();
        image->setName(name);
        image->setScaleMode(mode);
        return image;
    };
    m_theBack = addElement(picture("theBack", Image::ScaleMode::Zoom));
    m_theBack->setSource(std::string("CreditsBack"));
    // The two mask pictures shape what is seen (rectangles here), they are not seen
    // themselves: the window clips the group, the backdrop's mask covers the whole screen.
    m_bgMask = addElement(picture("bgMask", Image::ScaleMode::Zoom));
    m_bgMask->setSource(std::string("CreditsBgMask"));
    m_bgMask->setVisible(false);
    for (Image* full : {m_theBack, m_bgMask}) {
        full->setPercentWidth(100);
        full->setPercentHeight(100);
    }
    m_theGroup = addElement(std::make_unique<Group>());
    m_theGroup->setName("theGroup");
    m_theGroup->horizontalCenter = 0;
    m_theMask = m_theGroup->addElement(picture("theMask", Image::ScaleMode::Stretch));
    m_theMask->setSource(std::string("GameScreenMask"));
    m_theMask->setVisible(false);
    m_theMask->setPercentWidth(100);
    m_theMask->setPercentHeight(100);
    m_theImage = m_theGroup->addElement(picture("theImage", Image::ScaleMode::Stretch));
    m_theImage->setVisible(false);
    m_theImage->setIncludeInLayout(false);
    m_theImage->addEventListener(Image::READY, [this](Event&) { onPictureLoaded(); });
    m_theImage->setSource(std::string(CREDITS_PICTURE));
    m_theScreen = addElement(picture("theScreen", Image::ScaleMode::Stretch));
    m_theScreen->setSource(std::string("GameScreen"));
    m_theScreen->setMouseEnabled(false);
    m_theScreen->horizontalCenter = 0;
}

void CreditsView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    double r = m_scaler ? m_scaler->ratioMin() : ScreenContext::designRatio(width, height);
    // The content's layout places them; sizes and distances follow the screen ratio.
    m_theGroup->setSize(WINDOW_W * r, WINDOW_H * r);
    m_theGroup->top = WINDOW_Y * r;
    // Only what lies in the window is seen.
    m_theGroup->setMaskRect(Rect{0, 0, WINDOW_W * r, WINDOW_H * r});
    m_theScreen->setSize(FRAME_W * r, FRAME_H * r);
    m_theScreen->top = (WINDOW_Y - (FRAME_H - WINDOW_H) / 2) * r;
    if (m_theImage->texture()) {
        double w = m_theImage->measuredWidth() * r, h = m_theImage->measuredHeight() * r;
        m_theImage->setLayoutBoundsSize(w, h);
        m_theImage->setX((WINDOW_W * r - w) / 2);
    }
}

void CreditsView::onPictureLoaded() {
    m_pictureReady = true;
    invalidateDisplayList();
}

void CreditsView::startCrawl() {
    m_startTime = now();
    m_startPosition = m_theMask->y() + m_theMask->height() * m_theMask->scaleY() + 1;
    m_theImage->setY(m_startPosition);
    m_theImage->setVisible(true);
}

void CreditsView::onFrame() {
    // The picture loads while the screen is laid out, before the window has its place: the
    // crawl starts on the frame after.
    if (!m_startTime && m_pictureReady)
        startCrawl();
    if (!m_startTime)
        return;
    double y = crawlY(m_startPosition, double(now() - *m_startTime));
    if (y + m_theImage->height() * m_theImage->scaleY() < m_theMask->y()) {
        y = m_startPosition;
        m_startTime = now();
    }
    m_theImage->setY(y);
}

} // namespace gorvix

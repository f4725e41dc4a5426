/*
 * Plays a labelled clip and then hands over to the next view. viewActivated() calls start(), which
 * hangs a script on each label frame to record progress and one on the last frame to call end().
 * Taps go to skip(), which reads that progress to jump ahead or to end. Both ways out meet in
 * end(), where m_finished makes sure the handover happens once.
 */
#include "games/gorvix/views/TrailerView.h"

#include "games/gorvix/resources/GorvixGlobals.h"
#include "mobile/util/IScaler.h"
#include "mobile/util/QVEvents.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/inject/Injector.h"
#include "platform/ui/ClipLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

using namespace platform;

TrailerView::TrailerView() {
    setTitle(TITLE);
    setActionBarVisible(false);
    addEventListener(MouseEvent::CLICK, [this](Event&) { skip(); });
}

TrailerView::~TrailerView() = default;

void TrailerView::inject(Injector& injector) {
    m_scaler = injector.find<mobile::IScaler>();
}

std::unique_ptr<MovieClip> TrailerView::createClip() {
    UIContext* ctx = context();
    if (!ctx || !ctx->textures())
        return nullptr;
    ClipLibrary clips(ctx->scheduler(), *ctx->textures());
    return clips.create(CLIP);
}

void TrailerView::viewActivated() {
    mobile::QVEvents::view(VIEW_NAME);
    // The view is reported even when nothing is started.
    if (m_finished || GorvixGlobals::restoredFromBackground())
        return;
    start();
}

void TrailerView::start() {
    m_lastPassed = 0;
    if (m_clip) {
        // An activation that finds a clip still in place takes it off the display and starts over
        // with a new one.
        m_endedClip = contentGroup()->removeElement(m_clip);
        m_clip = nullptr;
    }
    auto clip = createClip();
    if (!clip) {
        // Without a clip the trailer ends at once, so the next view still opens.
        end();
        return;
    }
    m_labels = clip->currentLabels();
    // skip() takes the next index as the next section, so the labels must be in frame order;
    // labels on the same frame keep their given order.
    std::stable_sort(m_labels.begin(), m_labels.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (unsigned i = 0; i < m_labels.size(); ++i)
        clip->addFrameScript(m_labels[i].second, [this, i] { m_lastPassed = i; });
    UIContext* ctx = context();
    double w = m_scaler ? m_scaler->width() : ctx ? ctx->stage().stageWidth() : TRAILER_WIDTH;
    double h = m_scaler ? m_scaler->height() : ctx ? ctx->stage().stageHeight() : TRAILER_HEIGHT;
    // The axes are scaled separately to fill the screen: 1280 x 720 gives 2 across and 1.5 down.
    clip->setScaleX(w / TRAILER_WIDTH);
    clip->setScaleY(h / TRAILER_HEIGHT);
    clip->addFrameScript(clip->totalFrames(), [this] { end(); });
    m_clip = addElement(std::move(clip));
    m_clip->play();

    double r = m_scaler ? m_scaler->ratioMin() : 1;
    if (!m_hintArrow) {
        auto arrow = std::make_unique<Image>();
        arrow->setName("hintArrow");
        arrow->setSource(std::string(ARROW_PICTURE));
        arrow->setMouseEnabled(false);
        m_hintArrow = addElement(std::move(arrow));
    }
    // After a restart the arrow already exists and the new clip was added above it, so it is
    // brought back to the top.
    contentGroup()->setChildIndex(m_hintArrow, contentGroup()->numChildren() - 1);
    m_hintArrow->setSize(ARROW_SIZE * r, ARROW_SIZE * r);
    m_hintArrow->right = ARROW_MARGIN * r;
    m_hintArrow->bottom = ARROW_MARGIN * r;
}

void TrailerView::updateDisplayList(double width, double height) {
    View::updateDisplayList(width, height);
    // Taps anywhere on the screen skip, wherever the clip draws.
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

void TrailerView::skip() {
    // Taps that come while the next screen takes over would end it again.
    if (m_finished || !m_clip)
        return;
    // With labels at frames 1, 40 and 90, a tap in the first section jumps to 40; once the script
    // there has recorded 1, the next tap jumps to 90 and the one after that ends. With no labels
    // or just one, the first tap ends.
    unsigned next = m_lastPassed + 1;
    if (next < m_labels.size())
        m_clip->gotoAndPlay(m_labels[next].second);
    else
        end();
}

void TrailerView::end() {
    if (m_finished)
        return;
    // Set before the clip and the navigator are touched, so a call that arrives meanwhile returns
    // at once.
    m_finished = true;
    if (m_clip) {
        m_clip->stop();
        m_clip->removeFrameScript(m_clip->totalFrames());
        m_endedClip = contentGroup()->removeElement(m_clip);
        m_clip = nullptr;
    }
    ViewNavigator* nav = navigator();
    if (!nav)
        return;
    // The pointer form of any_cast gives null on another type instead of throwing, so the accepted
    // types can be tried in turn.
    if (const auto* cls = std::any_cast<ViewClass>(&data())) {
        nav->replaceView(*cls);
    } else if (const auto* next = std::any_cast<TrailerData>(&data())) {
        if (next->viewClass) {
            nav->replaceView(next->viewClass, next->data);
        } else {
            // A caller's mistake; leaving the screen keeps the player from being stuck on it.
            Log::error(VIEW_CLASS_MISSING);
            nav->popView();
        }
    } else {
        // Empty data is a plain pop; data of any other type is logged first.
        if (data().has_value())
            Log::error(VIEW_CLASS_MISSING);
        nav->popView();
    }
}

} // namespace gorvix

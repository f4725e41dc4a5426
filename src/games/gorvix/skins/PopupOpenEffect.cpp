/*
 * Plays the opening scale of a popup panel on the scheduler's frames. play() shows the panel at
 * its starting scale, then onFrame() computes each scale from the time passed and hands it to the
 * caller's setter. A non-null m_scheduler marks a run in progress.
 */
#include "games/gorvix/skins/PopupOpenEffect.h"

#include "games/gorvix/data/SoundMap.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Easing.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIContext.h"

#include <algorithm>

namespace gorvix {

PopupOpenEffect::~PopupOpenEffect() = default;

double PopupOpenEffect::scaleEaser(double t) {
    static const platform::Elastic elastic;
    return elastic.ease(std::clamp(t, 0.0, 1.0));
}

void PopupOpenEffect::play(platform::Scheduler& scheduler, ScaleSetter setScale, Action setAction) {
    // Ends an earlier run first, without an "effectEnd" for it.
    stop();
    m_scheduler = &scheduler;
    m_setScale = std::move(setScale);
    m_start = scheduler.now();
    m_scale = FROM_SCALE;
    if (setAction)
        setAction();
    // The first scale is handed over at once, so the panel needn't wait a frame at its old size.
    if (m_setScale)
        m_setScale(m_scale);
    m_frame = platform::ScopedListener(scheduler.ticker(), platform::Event::ENTER_FRAME,
                                       [this](platform::Event&) { onFrame(); });
    dispatchEvent(platform::Event(EFFECT_START));
}

void PopupOpenEffect::playFor(platform::UIComponent& skin, platform::UIComponent* panel,
                              ScaleSetter setScale) {
    if (platform::UIContext* ctx = skin.context())
        play(ctx->scheduler(), std::move(setScale), [panel] {
            if (panel)
                panel->setVisible(true);
        });
}

void PopupOpenEffect::requestWhoosh(platform::EventDispatcher* shared,
                                    const platform::UIComponent& skin) {
    if (!shared && skin.context())
        shared = skin.context()->sharedDispatcher();
    if (shared)
        shared->dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::PLAY_SOUND, SoundMap::whoosh));
}

void PopupOpenEffect::stop() {
    m_frame.reset();
    m_scheduler = nullptr;
}

void PopupOpenEffect::onFrame() {
    double t = double(m_scheduler->now() - m_start) / DURATION_MS;
    // Only the time is clamped, not the eased value: an eased 1.1 gives 0.3 + 0.7 * 1.1 = 1.07,
    // the overshoot. At t = 1 the scale lands on 1.
    m_scale = FROM_SCALE + (1 - FROM_SCALE) * scaleEaser(std::clamp(t, 0.0, 1.0));
    if (m_setScale)
        m_setScale(m_scale);
    if (t >= 1) {
        // Stopping comes before the event, so listeners find playing() false.
        stop();
        dispatchEvent(platform::Event(EFFECT_END));
    }
}

} // namespace gorvix

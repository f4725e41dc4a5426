#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <functional>

namespace platform {
class Scheduler;
class UIComponent;
} // namespace platform

namespace gorvix {

/// How a popup panel comes in: a scale from FROM_SCALE to 1 eased by `scaleEaser` (an elastic
/// overshoot), played in parallel with a set action that runs at the start (the panel shows).
/// It runs on the loop's display frames and announces "effectStart" and "effectEnd".
class PopupOpenEffect : public platform::EventDispatcher {
public:
    static constexpr const char* EFFECT_START = "effectStart";
    static constexpr const char* EFFECT_END = "effectEnd";
    static constexpr double DURATION_MS = 700;
    static constexpr double FROM_SCALE = 0.3;

    using ScaleSetter = std::function<void(double)>;
    using Action = std::function<void()>;

    PopupOpenEffect() = default;
    ~PopupOpenEffect() override;

    /// Elastic easing out: 0 at t = 0, 1 at t = 1, swinging past 1 in between.
    static double scaleEaser(double t);

    /// Starts (again from the beginning): the set action, "effectStart", then the scale on each
    /// frame until DURATION_MS have passed.
    void play(platform::Scheduler& scheduler, ScaleSetter setScale, Action setAction);
    /// How the popup skins play it: on the loop of the skin's stage (nothing off stage), the
    /// set action showing `panel`.
    void playFor(platform::UIComponent& skin, platform::UIComponent* panel, ScaleSetter setScale);
    /// Asks for the whoosh on `shared`, or on the stage's shared dispatcher when it is null.
    static void requestWhoosh(platform::EventDispatcher* shared, const platform::UIComponent& skin);

    /// Stops where it is; "effectEnd" is not sent.
    void stop();
    bool playing() const { return m_scheduler != nullptr; }
    /// The scale reached so far (1 when not played).
    double scale() const { return m_scale; }

private:
    void onFrame();

    platform::Scheduler* m_scheduler = nullptr;
    platform::ScopedListener m_frame;
    ScaleSetter m_setScale;
    std::int64_t m_start = 0;
    double m_scale = 1;
};

} // namespace gorvix

#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/ui/Easing.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DisplayObject;
class Scheduler;

/// A change over time, driven by the frame ticker and timed by the clock: a played effect waits
/// `startDelay` ms, then runs for `duration` ms through its easer (a sine in-out by default),
/// applying its final values on the frame that reaches its end. "effectStart" goes out when it
/// is played (or, inside a sequence, when its turn comes), "effectEnd" when it ends, is ended
/// early with end(), or is stopped with stop() (after "effectStop"; the values stay where they
/// were). Composite effects time their children exactly: a child starts at the clock time its
/// predecessor ended, whatever frame that falls in. Targets destroyed meanwhile are skipped.
class Effect : public EventDispatcher {
public:
    explicit Effect(Scheduler& scheduler);
    ~Effect() override;

    DisplayObject* target() const;
    void setTarget(DisplayObject* target);

    double duration = 500;
    double startDelay = 0;
    std::shared_ptr<IEaser> easer = std::make_shared<Sine>();

    void play();
    void stop();
    void end();
    bool isPlaying() const { return m_playing; }
    /// startDelay plus the time it runs.
    virtual double totalDuration() const { return startDelay + duration; }

    static constexpr const char* EFFECT_START = "effectStart";
    static constexpr const char* EFFECT_END = "effectEnd";
    static constexpr const char* EFFECT_STOP = "effectStop";

    // Driving, for composites: start at clock time t0, then advance to `now`; true when done.
    virtual void begin(double t0);
    virtual bool advance(double now);
    /// Jumps to the end values.
    virtual void finishNow();
    /// Stops without applying anything more.
    virtual void halt();

protected:
    /// The delay is over: read start values here.
    virtual void onStart() {}
    /// Apply the eased fraction (0..1, may overshoot with some easers).
    virtual void onUpdate(double fraction) { (void)fraction; }
    void finished();
    bool started() const { return m_started; }
    void markStarted() { m_started = true; }
    double startTime() const { return m_start; }
    Scheduler& scheduler() const { return m_scheduler; }
    /// Gives a child the parent's target when it has none.
    void inheritTarget(Effect& child) const;

private:
    Scheduler& m_scheduler;
    DisplayObject* m_target = nullptr;
    std::weak_ptr<const bool> m_targetLife;
    bool m_playing = false;
    bool m_started = false;
    double m_start = 0;
    ScopedListener m_tick;
};

/// Tweens numeric properties, each from a start to an end value. A property is read and
/// written through functions; its start is `from` or its value when the effect starts, its end
/// `to`, else start + `by`, else its value then.
class Animate : public Effect {
public:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        std::optional<double> from, to, by;
    };
    using Effect::Effect;
    void addProperty(Property p) { m_properties.push_back(std::move(p)); }

protected:
    void onStart() override;
    void onUpdate(double fraction) override;
    /// Subclasses add their target's properties here (with track()), just before they start.
    virtual void addTargetProperties() {}
    void track(Property p) { m_active.push_back(std::move(p)); }
    /// A property of the target read and written through a member pair.
    Property targetProperty(double (DisplayObject::*get)() const,
                            void (DisplayObject::*set)(double), std::optional<double> from,
                            std::optional<double> to, std::optional<double> by) const;

private:
    std::vector<Property> m_properties;
    std::vector<Property> m_active;
    std::vector<std::pair<double, double>> m_ends;
};

/// The target's opacity.
class Fade : public Animate {
public:
    using Animate::Animate;
    std::optional<double> alphaFrom, alphaTo;

protected:
    void addTargetProperties() override;
};

/// The target's position, to a point or by a distance.
class Move : public Animate {
public:
    using Animate::Animate;
    std::optional<double> xFrom, xTo, xBy, yFrom, yTo, yBy;

protected:
    void addTargetProperties() override;
};

/// The target's scale on either axis.
class Scale : public Animate {
public:
    using Animate::Animate;
    std::optional<double> scaleXFrom, scaleXTo, scaleXBy, scaleYFrom, scaleYTo, scaleYBy;

protected:
    void addTargetProperties() override;
};

/// Does one thing when its turn comes (sets a property, shows a part); takes no time.
class SetAction : public Effect {
public:
    SetAction(Scheduler& scheduler, std::function<void()> action)
        : Effect(scheduler), m_action(std::move(action)) {
        duration = 0;
    }

protected:
    void onStart() override {
        if (m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};

/// Waits.
class Pause : public Effect {
public:
    Pause(Scheduler& scheduler, double ms) : Effect(scheduler) { duration = ms; }
};

/// Children one after another (Sequence) or all at once (Parallel). Children may be added until
/// it plays; a child without a target takes the composite's.
class CompositeEffect : public Effect {
public:
    using Effect::Effect;
    template <class E> E* addChild(std::unique_ptr<E> child) {
        E* raw = child.get();
        m_children.push_back(std::move(child));
        return raw;
    }
    const std::vector<std::unique_ptr<Effect>>& children() const { return m_children; }
    void begin(double t0) override;
    bool advance(double now) override;
    void finishNow() override;
    void halt() override;

protected:
    /// The composite's delay is over at clock time t.
    virtual void startChildren(double t) = 0;
    /// Moves the children on; true when all are done.
    virtual bool advanceChildren(double now) = 0;
    void beginChild(size_t i, double t);
    std::vector<std::unique_ptr<Effect>> m_children;
    std::vector<bool> m_ran;
    std::vector<bool> m_done;
};

class Sequence : public CompositeEffect {
public:
    using CompositeEffect::CompositeEffect;
    double totalDuration() const override;

protected:
    void startChildren(double t) override;
    bool advanceChildren(double now) override;

private:
    size_t m_index = 0;
    double m_childStart = 0;
};

class Parallel : public CompositeEffect {
public:
    using CompositeEffect::CompositeEffect;
    double totalDuration() const override;

protected:
    void startChildren(double t) override;
    bool advanceChildren(double now) override;
};

} // namespace platform

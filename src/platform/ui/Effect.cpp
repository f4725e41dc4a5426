/*
 * Runs effects over clock time and applies their values to display objects. Playing begins an
 * effect, advances it at once, and subscribes to frame ticks only if it is still going; each tick
 * then advances it until the final value is applied and the end event goes out. Composites begin
 * and advance their children themselves, so children need no subscription of their own. Event
 * handlers may destroy the sender, so play, stop and the composites hold a life token and check it
 * before going on.
 */
#include "platform/ui/Effect.h"

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace platform {

Effect::Effect(Scheduler& scheduler) : m_scheduler(scheduler) {}

Effect::~Effect() = default;

DisplayObject* Effect::target() const {
    return m_targetLife.expired() ? nullptr : m_target;
}

void Effect::setTarget(DisplayObject* target) {
    m_target = target;
    m_targetLife = target ? target->lifeToken() : std::weak_ptr<const bool>{};
}

// The test reads the raw m_target, which stays set after its object is destroyed, so a child whose
// own target is gone does not take over the parent's.
void Effect::inheritTarget(Effect& child) const {
    if (!child.m_target && m_target)
        child.setTarget(target());
}

void Effect::play() {
    if (m_playing)
        halt();
    double now = double(m_scheduler.now());
    auto life = lifeToken();
    begin(now);
    // The first value is applied within this call, and an effect with no delay and no duration
    // ends here without subscribing to the ticker.
    if (life.expired() || advance(now) || life.expired())
        return;
    m_tick = ScopedListener(m_scheduler.ticker(), Event::ENTER_FRAME,
                            [this](Event&) { advance(double(m_scheduler.now())); });
}

void Effect::begin(double t0) {
    m_start = t0;
    m_playing = true;
    m_started = false;
    dispatchEvent(Event(EFFECT_START));
}

bool Effect::advance(double now) {
    if (!m_playing)
        return true;
    // Begun at 1000 with a delay of 100 and a duration of 400, the effect has local -50 at 1050
    // and waits; at 1300 local is 200 and f is 0.5.
    double local = now - m_start - startDelay;
    if (local < 0)
        return false;
    if (!m_started) {
        m_started = true;
        onStart();
    }
    double f = duration > 0 ? std::min(1.0, local / duration) : 1.0;
    // The easer is bypassed at the end, so the last update gets exactly 1.0 whatever curve is set.
    onUpdate(f >= 1 ? 1.0 : easer ? easer->ease(f) : f);
    if (f < 1)
        return false;
    finished();
    return true;
}

void Effect::finished() {
    m_playing = false;
    // The tick is dropped before the event, so a handler can call play() again without losing its
    // new subscription; no member is touched afterwards, as the handler may also destroy the
    // effect.
    m_tick.reset();
    dispatchEvent(Event(EFFECT_END));
}

void Effect::finishNow() {
    if (!m_started) {
        m_started = true;
        onStart();
    }
    onUpdate(1.0);
    finished();
}

void Effect::halt() {
    m_playing = false;
    m_tick.reset();
}

void Effect::stop() {
    if (!m_playing)
        return;
    halt();
    auto life = lifeToken();
    dispatchEvent(Event(EFFECT_STOP));
    if (!life.expired())
        dispatchEvent(Event(EFFECT_END));
}

void Effect::end() {
    if (m_playing)
        finishNow();
}

// Animate

Animate::Property Animate::targetProperty(double (DisplayObject::*get)() const,
                                          void (DisplayObject::*set)(double),
                                          std::optional<double> from, std::optional<double> to,
                                          std::optional<double> by) const {
    DisplayObject* t = target();
    auto life = t ? t->lifeToken() : std::weak_ptr<const bool>{};
    // Both functions carry their own life token, so a tween that outlives its object reads 0 and
    // writes nothing.
    return {[t, life, get] { return life.expired() ? 0.0 : (t->*get)(); },
            [t, life, set](double v) {
                if (!life.expired())
                    (t->*set)(v);
            },
            from, to, by};
}

void Animate::onStart() {
    // Starting afresh from m_properties keeps tracked target properties from piling up on a
    // replay.
    m_active = m_properties;
    addTargetProperties();
    m_ends.clear();
    for (const Property& p : m_active) {
        double from = p.from ? *p.from : p.get();
        // A property at 10 with no from and a by of 5 gets the pair (10, 15); a given to wins over
        // by.
        double to = p.to ? *p.to : p.by ? from + *p.by : p.get();
        m_ends.emplace_back(from, to);
    }
}

void Animate::onUpdate(double f) {
    for (size_t i = 0; i < m_active.size(); ++i)
        m_active[i].set(m_ends[i].first + (m_ends[i].second - m_ends[i].first) * f);
}

void Fade::addTargetProperties() {
    if (target())
        track(targetProperty(&DisplayObject::alpha, &DisplayObject::setAlpha, alphaFrom, alphaTo,
                             {}));
}

void Move::addTargetProperties() {
    if (!target())
        return;
    if (xFrom || xTo || xBy)
        track(targetProperty(&DisplayObject::x, &DisplayObject::setX, xFrom, xTo, xBy));
    if (yFrom || yTo || yBy)
        track(targetProperty(&DisplayObject::y, &DisplayObject::setY, yFrom, yTo, yBy));
}

void Scale::addTargetProperties() {
    if (!target())
        return;
    if (scaleXFrom || scaleXTo || scaleXBy)
        track(targetProperty(&DisplayObject::scaleX, &DisplayObject::setScaleX, scaleXFrom,
                             scaleXTo, scaleXBy));
    if (scaleYFrom || scaleYTo || scaleYBy)
        track(targetProperty(&DisplayObject::scaleY, &DisplayObject::setScaleY, scaleYFrom,
                             scaleYTo, scaleYBy));
}

// Composites

void CompositeEffect::begin(double t0) {
    m_ran.assign(m_children.size(), false);
    m_done.assign(m_children.size(), false);
    Effect::begin(t0);
}

bool CompositeEffect::advance(double now) {
    if (!isPlaying())
        return true;
    if (now < startTime() + startDelay)
        return false;
    auto life = lifeToken();
    if (!started()) {
        markStarted();
        // Children are timed from the end of the delay rather than from now, so a late frame does
        // not shift them.
        startChildren(startTime() + startDelay);
        if (life.expired())
            return true;
    }
    // A child's end handler may destroy the whole composite.
    bool done = advanceChildren(now);
    if (life.expired())
        return true;
    if (!done)
        return false;
    finished();
    return true;
}

void CompositeEffect::beginChild(size_t i, double t) {
    inheritTarget(*m_children[i]);
    m_ran[i] = true;
    m_children[i]->begin(t);
}

void CompositeEffect::finishNow() {
    double now = double(scheduler().now());
    if (m_ran.size() != m_children.size())
        m_ran.assign(m_children.size(), false);
    markStarted();
    auto life = lifeToken();
    for (size_t i = 0; i < m_children.size() && !life.expired(); ++i) {
        // Children that have not run are begun first, so they take the parent's target and send
        // their start event; those that already ended are skipped by isPlaying().
        if (!m_ran[i])
            beginChild(i, now);
        if (m_children[i]->isPlaying())
            m_children[i]->finishNow();
    }
    if (!life.expired())
        finished();
}

void CompositeEffect::halt() {
    for (auto& c : m_children)
        c->halt();
    Effect::halt();
}

double Sequence::totalDuration() const {
    double total = startDelay;
    for (const auto& c : m_children)
        total += c->totalDuration();
    return total;
}

void Sequence::startChildren(double t) {
    m_index = 0;
    m_childStart = t;
    if (!m_children.empty())
        beginChild(0, t);
}

bool Sequence::advanceChildren(double now) {
    auto life = lifeToken();
    while (m_index < m_children.size()) {
        Effect& child = *m_children[m_index];
        if (!child.advance(now) || life.expired())
            return false;
        // The next one starts when this one ended, not when the frame came.
        m_childStart += child.totalDuration();
        // With a first child of 100 ms begun at 1000 and a frame at 1116, the second begins at
        // 1100 and the loop advances it by 16 ms in the same frame.
        if (++m_index < m_children.size())
            beginChild(m_index, m_childStart);
        if (life.expired())
            return false;
    }
    return true;
}

double Parallel::totalDuration() const {
    double longest = 0;
    for (const auto& c : m_children)
        longest = std::max(longest, c->totalDuration());
    return startDelay + longest;
}

void Parallel::startChildren(double t) {
    auto life = lifeToken();
    for (size_t i = 0; i < m_children.size() && !life.expired(); ++i)
        beginChild(i, t);
}

bool Parallel::advanceChildren(double now) {
    auto life = lifeToken();
    bool all = true;
    for (size_t i = 0; i < m_children.size(); ++i) {
        // m_done keeps a finished child from being advanced again while longer ones still run.
        if (!m_done[i])
            m_done[i] = m_children[i]->advance(now);
        if (life.expired())
            return false;
        all = all && m_done[i];
    }
    return all;
}

} // namespace platform

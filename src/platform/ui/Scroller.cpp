/*
 * Turns touches and wheel notches into scroll positions of a viewport group, which is then moved
 * by minus those positions. A touch runs from onTouchBegin() through onTouchMove(), where it
 * becomes a drag once past the slop, to onTouchEnd(); startThrow() then builds key frames and
 * restartThrow() plays them on the ticker through throwStep(). The positions are kept by the
 * viewport, and its change event triggers placeViewport(). The stage and ticker listeners are held
 * only for a touch or a throw, and leaving the stage drops them.
 */
#include "platform/ui/Scroller.h"

#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/UIContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
/// Past an end the content follows the finger at half the distance.
double heldBack(double v, double max) {
    if (v < 0)
        return v / 2;
    // With max 300, 340 becomes 320; below zero, -40 becomes -20.
    if (v > max)
        return max + (v - max) / 2;
    return v;
}
} // namespace

double Scroller::ThrowAnimation::duration() const {
    // The longer axis decides. Only the last key frame of each is read, so edited frames must stay
    // in time order.
    double d = 0;
    if (!horizontal.empty())
        d = std::max(d, horizontal.back().time);
    if (!vertical.empty())
        d = std::max(d, vertical.back().time);
    return d;
}

Scroller::Scroller() {
    setViewport(std::make_unique<Group>());
    addEventListener(TouchEvent::TOUCH_BEGIN, [this](Event& e) { onTouchBegin(e); });
    addEventListener(MouseEvent::MOUSE_WHEEL, [this](Event& e) { onWheel(e); });
    // With the stage listeners dropped, the touch's end can no longer arrive. A touch id left set
    // would make onTouchBegin() refuse later touches, and the content would go on ignoring
    // presses.
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) {
        m_stageMove.reset();
        m_stageEnd.reset();
        m_tick.reset();
        m_touchId.reset();
        m_dragging = false;
        m_throw.playing = false;
        if (m_viewport)
            m_viewport->setMouseChildren(true);
    });
}

Scroller::~Scroller() = default;

void Scroller::adoptViewport(std::unique_ptr<Group> viewport) {
    // Dropped first, because it is bound to the old viewport that is about to be removed.
    m_scrollListener.reset();
    if (m_viewport)
        removeChild(m_viewport);
    m_viewport = addChild(std::move(viewport));
    m_scrollListener = ScopedListener(*m_viewport, Group::SCROLL_POSITION_CHANGE,
                                      [this](Event&) { placeViewport(); });
    // The new viewport may already have scroll positions of its own.
    placeViewport();
    invalidateSize();
    invalidateDisplayList();
}

void Scroller::placeViewport() {
    m_viewport->setPosition(-m_viewport->horizontalScrollPosition(),
                            -m_viewport->verticalScrollPosition());
}

double Scroller::horizontalScrollPosition() const {
    return m_viewport->horizontalScrollPosition();
}
double Scroller::verticalScrollPosition() const {
    return m_viewport->verticalScrollPosition();
}
void Scroller::setHorizontalScrollPosition(double v) {
    // Not clamped here: a drag has to be able to pass the ends.
    m_viewport->setHorizontalScrollPosition(v);
}
void Scroller::setVerticalScrollPosition(double v) {
    m_viewport->setVerticalScrollPosition(v);
}

double Scroller::maxHorizontalScrollPosition() const {
    // Content 800 wide in a view of 300 gives 500. Zero means the axis cannot scroll, and the
    // touch and wheel code tests for that.
    return std::max(0.0, m_viewport->contentWidth() - m_viewport->width());
}

double Scroller::maxVerticalScrollPosition() const {
    return std::max(0.0, m_viewport->contentHeight() - m_viewport->height());
}

bool Scroller::ensureElementIsVisible(int index) {
    auto d = m_viewport->layout().getScrollPositionDeltaToElement(index);
    if (!d)
        return false;
    setHorizontalScrollPosition(horizontalScrollPosition() + d->x);
    setVerticalScrollPosition(verticalScrollPosition() + d->y);
    return true;
}

void Scroller::measure() {
    setMeasuredSize(m_viewport->getExplicitOrMeasuredWidth(),
                    m_viewport->getExplicitOrMeasuredHeight());
    // A zero minimum lets the scroller be made smaller than its content, which is what gives it a
    // range.
    setMeasuredMinSize(0, 0);
}

void Scroller::updateDisplayList(double width, double height) {
    SkinnableComponent::updateDisplayList(width, height);
    // The viewport gets the size of the view, not of its content; the difference is the scroll
    // range.
    m_viewport->setLayoutBoundsSize(width, height);
    placeViewport();
    setMaskRect(Rect{0, 0, width, height});
    // Empty parts of the view still take a drag.
    graphics().clear();
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

double Scroller::now() const {
    UIContext* ctx = context();
    return ctx ? double(ctx->scheduler().now()) : 0;
}

void Scroller::onWheel(Event& e) {
    if (m_dragging)
        return;
    auto& wheel = static_cast<MouseEvent&>(e);
    // Up the wheel shows what lies above: the position falls.
    double step = -wheel.delta * WHEEL_STEP;
    // The wheel moves the horizontal axis only when there is no vertical range.
    bool vertical = maxVerticalScrollPosition() > 0;
    double max = vertical ? maxVerticalScrollPosition() : maxHorizontalScrollPosition();
    if (max <= 0 || step == 0)
        return; // an outer scroller may take it
    double from = vertical ? verticalScrollPosition() : horizontalScrollPosition();
    double to = std::clamp(from + step, 0.0, max);
    // Stopped even when already at an end, so an outer scroller does not start moving once this
    // one runs out.
    e.stopPropagation();
    if (to == from)
        return;
    stopThrow();
    if (vertical)
        setVerticalScrollPosition(to);
    else
        setHorizontalScrollPosition(to);
    placeViewport();
    dispatchEvent(Event(TOUCH_INTERACTION_END));
}

void Scroller::onTouchBegin(Event& e) {
    auto& t = static_cast<TouchEvent&>(e);
    // A second finger is ignored while one is being followed.
    if (m_touchId || !stage())
        return;
    stopThrow();
    m_touchId = t.touchPointID;
    m_dragging = false;
    m_startX = t.stageX;
    m_startY = t.stageY;
    // Read after stopThrow(), so a touch on gliding content catches it where it is.
    m_startH = horizontalScrollPosition();
    m_startV = verticalScrollPosition();
    m_samples = {{now(), t.stageX, t.stageY}};
    // Listening on the stage keeps the drag going when the finger leaves the scroller.
    m_stageMove =
        ScopedListener(*stage(), TouchEvent::TOUCH_MOVE, [this](Event& ev) { onTouchMove(ev); });
    m_stageEnd =
        ScopedListener(*stage(), TouchEvent::TOUCH_END, [this](Event& ev) { onTouchEnd(ev); });
}

void Scroller::onTouchMove(Event& e) {
    auto& t = static_cast<TouchEvent&>(e);
    if (!m_touchId || t.touchPointID != *m_touchId)
        return;
    double dx = t.stageX - m_startX, dy = t.stageY - m_startY;
    bool canH = maxHorizontalScrollPosition() > 0, canV = maxVerticalScrollPosition() > 0;
    if (!m_dragging) {
        // Only axes that can scroll count. In a vertical list, 30 across and 4 down give 16, below
        // the limit of 25, so it is still a press; 5 down starts the drag.
        double along = (canH ? dx * dx : 0) + (canV ? dy * dy : 0);
        if (along < DRAG_SLOP * DRAG_SLOP)
            return;
        m_dragging = true;
        // Presses on the content end here: they become part of the drag.
        m_viewport->setMouseChildren(false);
        dispatchEvent(Event(TOUCH_INTERACTION_START, true));
    }
    if (canH)
        setHorizontalScrollPosition(heldBack(m_startH - dx, maxHorizontalScrollPosition()));
    if (canV)
        setVerticalScrollPosition(heldBack(m_startV - dy, maxVerticalScrollPosition()));
    m_samples.push_back({now(), t.stageX, t.stageY});
    // Only the last four samples are kept, so the throw takes the speed of the latest movement
    // rather than of the whole drag.
    if (m_samples.size() > 4)
        m_samples.erase(m_samples.begin());
    onDragStep();
}

void Scroller::onTouchEnd(Event& e) {
    auto& t = static_cast<TouchEvent&>(e);
    if (!m_touchId || t.touchPointID != *m_touchId)
        return;
    m_touchId.reset();
    m_stageMove.reset();
    m_stageEnd.reset();
    m_viewport->setMouseChildren(true);
    // A plain press ends here, with no throw and no interaction events.
    if (!m_dragging)
        return;
    m_dragging = false;
    startThrow();
}

void Scroller::startThrow() {
    double vx = 0, vy = 0;
    if (m_samples.size() >= 2) {
        const Sample &a = m_samples.front(), &b = m_samples.back();
        double dt = b.t - a.t;
        // Samples with the same time would divide by zero; the speed then stays 0. It is in units
        // per ms, negated because the position falls as the finger moves right or down.
        if (dt > 0) {
            vx = -(b.x - a.x) / dt;
            vy = -(b.y - a.y) / dt;
        }
    }
    auto path = [](double from, double speed, double max) {
        // Half of speed times duration is the distance covered when slowing evenly to rest, and it
        // matches the easing in valueAt(), so the glide starts at the finger's speed unless the
        // end is clamped. From 100 at 0.8 per ms: 100 + 0.8 * 500 / 2 = 300.
        double to = std::clamp(from + speed * THROW_MS / 2, 0.0, max);
        // Past an end the speed is ignored and the content returns to that end in SETTLE_MS: from
        // -20 it goes to 0.
        bool outside = from < 0 || from > max;
        double ms = outside ? SETTLE_MS : speed != 0 ? THROW_MS : 0;
        return std::vector<KeyFrame>{{0, from}, {ms, outside ? std::clamp(from, 0.0, max) : to}};
    };
    m_throw.horizontal =
        path(horizontalScrollPosition(), maxHorizontalScrollPosition() > 0 ? vx : 0,
             maxHorizontalScrollPosition());
    m_throw.vertical = path(verticalScrollPosition(), maxVerticalScrollPosition() > 0 ? vy : 0,
                            maxVerticalScrollPosition());
    restartThrow();
    // Without movement restartThrow() has already sent the end event, so the hook sees only a real
    // throw.
    if (m_throw.playing)
        onThrowStarted();
}

void Scroller::restartThrow() {
    m_throw.startTime = now();
    // A duration of zero applies the final values and ends the interaction at once, without
    // waiting for a tick.
    m_throw.playing = m_throw.duration() > 0;
    if (!m_throw.playing) {
        throwStep();
        return;
    }
    if (UIContext* ctx = context())
        m_tick = ScopedListener(ctx->scheduler().ticker(), Event::ENTER_FRAME,
                                [this](Event&) { throwStep(); });
}

void Scroller::stopThrow() {
    // Sends no end event; throwStep() does that when a throw runs its course.
    m_tick.reset();
    m_throw.playing = false;
}

double Scroller::valueAt(const std::vector<KeyFrame>& frames, double t) {
    if (frames.empty())
        return 0;
    if (t <= frames.front().time)
        return frames.front().value;
    for (size_t i = 1; i < frames.size(); ++i) {
        const KeyFrame &a = frames[i - 1], &b = frames[i];
        // The strict test skips a pair of key frames with equal times, so the division below never
        // has a zero divisor.
        if (t < b.time) {
            double f = (t - a.time) / (b.time - a.time);
            // Halfway through, f = 0.5 gives 0.75: a throw from 100 to 300 is at 250. Each pair of
            // key frames eases out afresh.
            double eased = 1 - (1 - f) * (1 - f);
            return a.value + (b.value - a.value) * eased;
        }
    }
    return frames.back().value;
}

void Scroller::throwStep() {
    double t = now() - m_throw.startTime;
    if (!m_throw.horizontal.empty())
        setHorizontalScrollPosition(valueAt(m_throw.horizontal, t));
    if (!m_throw.vertical.empty())
        setVerticalScrollPosition(valueAt(m_throw.vertical, t));
    // A late tick has already read the last key frame's value, so the content rests exactly there.
    // The throw is stopped before the event goes out, so one started by a listener is not
    // cancelled.
    if (t >= m_throw.duration()) {
        stopThrow();
        endInteraction();
    }
}

void Scroller::endInteraction() {
    dispatchEvent(Event(TOUCH_INTERACTION_END, true));
}

} // namespace platform

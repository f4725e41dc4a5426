/*
 * Limits scrolling at two points: a drag step has its positions written back clamped, and a
 * starting throw has its key frames rewritten. Both hooks leave everything alone when overshoot is
 * allowed or there is no viewport.
 */
#include "mobile/components/Scroller.h"

#include <algorithm>

namespace mobile {

double Scroller::clampPosition(double position, double upper) {
    if (position < 0)
        return 0;
    if (position > upper)
        return std::max(upper, 0.0);
    return position;
}

// Negative when the content is narrower than the viewport, such as 300 - 500 = -200; clampPosition
// turns that into 0.
double Scroller::horizontalUpper() const {
    return viewport() ? viewport()->contentWidth() - viewport()->width() : 0;
}

double Scroller::verticalUpper() const {
    return viewport() ? viewport()->contentHeight() - viewport()->height() : 0;
}

void Scroller::onDragStep() {
    if (m_overhsootEnabled || !viewport())
        return;
    setHorizontalScrollPosition(clampPosition(horizontalScrollPosition(), horizontalUpper()));
    setVerticalScrollPosition(clampPosition(verticalScrollPosition(), verticalUpper()));
}

void Scroller::onThrowStarted() {
    ThrowAnimation& animation = throwAnimation();
    if (m_overhsootEnabled || !viewport() || !animation.playing)
        return;
    bool changed = false;
    auto clampAll = [&](std::vector<KeyFrame>& frames, double upper) {
        for (KeyFrame& f : frames) {
            // With an upper limit of 400, a frame at 460 becomes 400. Clamping again changes
            // nothing.
            double clamped = clampPosition(f.value, upper);
            changed = changed || clamped != f.value;
            f.value = clamped;
        }
    };
    clampAll(animation.horizontal, horizontalUpper());
    clampAll(animation.vertical, verticalUpper());
    // A throw already within the limits runs on without a restart.
    if (changed) {
        stopThrow();
        restartThrow();
    }
}

} // namespace mobile

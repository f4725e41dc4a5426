/*
 * Keeps a fixed set of bubbles in motion inside one rectangle. start() only records the rectangle;
 * the next display update converts it to screen units and places every bubble. From then on the
 * group drives itself through events: a bubble's ANIM_END places and plays it again, until
 * dispose() cuts the listeners.
 */
#include "games/gorvix/components/LavaBubblesGroup.h"

#include "games/gorvix/components/LavaBubble.h"
#include "mobile/util/IScaler.h"
#include "platform/core/Random.h"
#include "platform/inject/Injector.h"

#include <cmath>

namespace gorvix {

namespace {
/// The nearest whole number, halves upward.
double roundHalfUp(double v) {
    return std::floor(v + 0.5);
}
} // namespace

LavaBubblesGroup::Placement LavaBubblesGroup::place(double r, double a, double b,
                                                    const platform::Rect& screenRect,
                                                    double ratioMin, double maxSymbolWidth,
                                                    double maxSymbolHeight) {
    // With r = 0.5, a ratio of 1 and a symbol 100 high, the scale is 0.25 and the top lies 25
    // above the middle of the rectangle, so the foot stands on it. The same r sets size and depth,
    // which makes lower bubbles bigger.
    Placement p;
    p.scale = (0.1 + 0.3 * r) * ratioMin;
    p.x = roundHalfUp(a * screenRect.width + screenRect.x - maxSymbolWidth * p.scale / 2);
    p.y = roundHalfUp(r * screenRect.height + screenRect.y - maxSymbolHeight * p.scale);
    // Floored before the multiplication, so b = 0.6 gives 2.4, then 2, then 2000; the possible
    // delays are 0, 1000, 2000 and 3000.
    p.startDelay = std::uint32_t(std::floor(b * BUBBLES_MAX_DELAY)) * 1000;
    return p;
}

platform::Rect LavaBubblesGroup::toScreen(const platform::Rect& design, double ratioX,
                                          double ratioY) {
    // At a ratio of 1.5, a corner at 5 becomes 8 and a width of 5 becomes 7.
    return {std::ceil(design.x * ratioX), std::ceil(design.y * ratioY),
            std::floor(design.width * ratioX), std::floor(design.height * ratioY)};
}

LavaBubblesGroup::LavaBubblesGroup() {
    setMouseChildren(false);
    setMouseEnabled(false);
}

LavaBubblesGroup::~LavaBubblesGroup() = default;

void LavaBubblesGroup::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
    // A source given through setRandom() beforehand is kept, whereas the scaler is replaced by the
    // injected one.
    if (!m_random)
        m_random = injector.find<platform::IRandom>();
}

platform::IRandom& LavaBubblesGroup::random() {
    if (m_random)
        return *m_random;
    // Made only when no source was set or injected, then kept, so successive draws continue one
    // sequence.
    if (!m_ownRandom)
        m_ownRandom = std::make_unique<platform::SeededRandom>();
    return *m_ownRandom;
}

void LavaBubblesGroup::createChildren() {
    Group::createChildren();
    // The count is read here once; changing it later does not add or remove bubbles.
    for (std::uint32_t i = 0; i < m_numBubbles; ++i) {
        auto* bubble = addElement(std::make_unique<LavaBubble>());
        // Hidden until its first ANIM_START, so it is not seen standing still during its start
        // delay.
        bubble->setVisible(false);
        bubble->setDisposeOnRemove(true);
        Entry entry{bubble, {}, {}};
        entry.started =
            platform::ScopedListener(*bubble, mobile::AnimatedSpriteSheet::ANIM_START,
                                     [bubble](platform::Event&) { bubble->setVisible(true); });
        entry.ended =
            platform::ScopedListener(*bubble, mobile::AnimatedSpriteSheet::ANIM_END,
                                     [this, bubble](platform::Event&) { placeBubble(*bubble); });
        m_bubbles.push_back(std::move(entry));
    }
}

void LavaBubblesGroup::start(int x1, int y1, int x2, int y2) {
    m_rect = {double(x1), double(y1), double(x2 - x1), double(y2 - y1)};
    // Marks the rectangle as design units again, so that a repeated start() is converted too. Two
    // calls before an update leave only the last rectangle.
    m_rectInScreenUnits = false;
    m_startPending = true;
    invalidateDisplayList();
}

void LavaBubblesGroup::updateDisplayList(double width, double height) {
    Group::updateDisplayList(width, height);
    if (!m_startPending)
        return;
    // Cleared so that later updates, such as those after a resize, do not restart bubbles in
    // mid-play.
    m_startPending = false;
    if (!m_rectInScreenUnits) {
        m_rect =
            toScreen(m_rect, m_scaler ? m_scaler->ratioX() : 1, m_scaler ? m_scaler->ratioY() : 1);
        m_rectInScreenUnits = true;
    }
    for (Entry& e : m_bubbles)
        placeBubble(*e.bubble);
}

void LavaBubblesGroup::placeBubble(LavaBubble& bubble) {
    // The order of the three draws is fixed: size with depth, then horizontal position, then
    // delay. Swapping them changes the result for a given seed.
    const double r = random().nextReal();
    const double a = random().nextReal();
    const double b = random().nextReal();
    Placement p = place(r, a, b, m_rect, m_scaler ? m_scaler->ratioMin() : 1,
                        bubble.maxSymbolWidth(), bubble.maxSymbolHeight());
    bubble.setScaleX(p.scale);
    bubble.setScaleY(p.scale);
    bubble.setPosition(p.x, p.y);
    bubble.setStartDelay(p.startDelay);
    bubble.play();
}

void LavaBubblesGroup::dispose() {
    while (!m_bubbles.empty()) {
        Entry entry = std::move(m_bubbles.back());
        m_bubbles.pop_back();
        // Both listeners go before the bubble is disposed of and removed, so no event from it can
        // place or show it again.
        entry.started.reset();
        entry.ended.reset();
        entry.bubble->dispose();
        removeElement(entry.bubble);
    }
    m_startPending = false;
}

} // namespace gorvix

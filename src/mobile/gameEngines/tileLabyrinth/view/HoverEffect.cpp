/*
 * Turns elapsed milliseconds into a vertical sine offset on a visual; start() and stop() both put
 * that offset back to zero.
 */
#include "mobile/gameEngines/tileLabyrinth/view/HoverEffect.h"

#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"

#include <cmath>
#include <numbers>

namespace mobile {

void HoverEffect::start(IGameVisual& visual, double time) {
    m_startTime = time;
    visual.setOffset(0, 0);
}

void HoverEffect::stop(IGameVisual& visual, double) {
    visual.setOffset(0, 0);
}

void HoverEffect::frame(IGameVisual& visual, double time) {
    // At 0.5 cycles per second, 500 ms gives pi / 2, the first peak.
    double phase = 2 * std::numbers::pi * m_frequency * (time - m_startTime) / 1000;
    visual.setOffset(0, m_halfAmplitude * std::sin(phase));
}

} // namespace mobile

/*
 * Computes easing curves by joining a scaled ease-in piece and a scaled ease-out piece at the
 * ease-in fraction, apart from the elastic curve, which is one formula.
 */
#include "platform/ui/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

double EaseInOut::ease(double f) const {
    double out = 1 - m_easeIn;
    if (f <= m_easeIn && m_easeIn > 0)
        return m_easeIn * easeIn(f / m_easeIn);
    if (out <= 0)
        return 1;
    // The rest of the time is mapped to 0..1: a Sine at 0.5 given f 0.75 yields 0.5 + 0.5 * sin(pi
    // / 4), about 0.854.
    return m_easeIn + out * easeOut((f - m_easeIn) / out);
}

double Sine::easeIn(double f) const {
    return 1 - std::cos(f * std::numbers::pi / 2);
}

double Sine::easeOut(double f) const {
    return std::sin(f * std::numbers::pi / 2);
}

double Back::easeIn(double f) const {
    return f * f * ((m_overshoot + 1) * f - m_overshoot);
}

double Back::easeOut(double f) const {
    double g = f - 1;
    return g * g * ((m_overshoot + 1) * g + m_overshoot) + 1;
}

double Elastic::ease(double f) const {
    if (f <= 0 || f >= 1)
        return f <= 0 ? 0 : 1;
    const double period = 0.3, shift = period / 4;
    return std::pow(2, -10 * f) * std::sin((f - shift) * (2 * std::numbers::pi) / period) + 1;
}

} // namespace platform

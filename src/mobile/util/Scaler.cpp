/*
 * Derives fixed ratios from the application's size and density at the moment the hook runs; until
 * then they hold their defaults.
 */
#include "mobile/util/Scaler.h"

#include <algorithm>
#include <cmath>

namespace mobile {

double Scaler::densityClass(double reported) {
    for (double known : {120.0, 160.0, 213.0, 240.0, 320.0, 480.0, 640.0})
        if (reported == known)
            return known;
    return DEFAULT_DPI;
}

void Scaler::postConstruct() {
    double w = m_metrics.width();
    double h = m_metrics.height();
    double d = densityClass(m_metrics.dpi());
    m_ratioX = w / DEFAULT_WIDTH;
    m_ratioY = h / DEFAULT_HEIGHT;
    m_ratioMin = std::min(m_ratioX, m_ratioY);
    m_ratioMax = std::max(m_ratioX, m_ratioY);
    m_ratioDPI = d / DEFAULT_DPI;
    m_maxSize = std::max(w, h);
    // Pixels over dots per inch: 800 x 480 at 160 gives about 933 / 160, or 5.8 inches.
    m_diagonal = std::sqrt(w * w + h * h) / d;
    // Sent last, so listeners read a complete set of new values.
    dispatchEvent(platform::Event(RATIO_CHANGE));
}

} // namespace mobile

#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IVisualEffect.h"

namespace mobile {

/// A slow bob up and down: the visual's offset follows a sine of the given frequency (cycles per
/// second) and amplitude (pixels, peak to peak).
class HoverEffect : public IVisualEffect {
public:
    HoverEffect(double frequency, double amplitude)
        : m_frequency(frequency), m_halfAmplitude(amplitude / 2) {}

    void start(IGameVisual& visual, double time) override;
    void stop(IGameVisual& visual, double time) override;
    void frame(IGameVisual& visual, double time) override;

    double frequency() const { return m_frequency; }
    double halfAmplitude() const { return m_halfAmplitude; }

private:
    double m_frequency;
    double m_halfAmplitude;
    double m_startTime = 0;
};

} // namespace mobile

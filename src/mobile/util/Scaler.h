#pragma once

#include "mobile/util/IApplicationMetrics.h"
#include "mobile/util/IScaler.h"

#include <cstdint>

namespace mobile {

/// Computes the ratios once, in its post-construct hook, from the size the application has then.
class Scaler : public IScaler {
public:
    static constexpr std::uint32_t DEFAULT_WIDTH = 800;
    static constexpr std::uint32_t DEFAULT_HEIGHT = 480;
    static constexpr std::uint32_t DEFAULT_DPI = 160;

    explicit Scaler(const IApplicationMetrics& metrics) : m_metrics(metrics) {}

    void postConstruct();

    double ratioX() const override { return m_ratioX; }
    double ratioY() const override { return m_ratioY; }
    double ratioMax() const override { return m_ratioMax; }
    double ratioMin() const override { return m_ratioMin; }
    double maxSize() const override { return m_maxSize; }
    double ratioDPI() const override { return m_ratioDPI; }
    double width() const override { return m_metrics.width(); }
    double height() const override { return m_metrics.height(); }
    double diagonalInches() const override { return m_diagonal; }
    double applicationDPI() const override { return densityClass(m_metrics.dpi()); }

    /// A reported density that is not one of the device classes (0, a desktop's 96, garbage)
    /// is taken as 160: a ratio of 0 would make the pads vanish and the diagonal infinite.
    static double densityClass(double reported);

private:
    const IApplicationMetrics& m_metrics;
    double m_ratioX = 1;
    double m_ratioY = 1;
    double m_ratioMax = 1;
    double m_ratioMin = 1;
    double m_maxSize = 1;
    double m_ratioDPI = 1;
    double m_diagonal = 0;
};

} // namespace mobile

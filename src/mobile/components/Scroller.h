#pragma once

#include "platform/ui/Scroller.h"

namespace mobile {

/// A scroller that can be kept from scrolling past its content: with `overhsootEnabled` off,
/// every drag step and the key frames of every throw stay within the content.
class Scroller : public platform::Scroller {
public:
    bool overhsootEnabled() const { return m_overhsootEnabled; }
    /// Takes effect at the next drag step or throw.
    void setOverhsootEnabled(bool enabled) { m_overhsootEnabled = enabled; }

    /// 0 below 0, max(upper, 0) above `upper` (so a content smaller than its viewport stays at 0).
    static double clampPosition(double position, double upper);

    std::string styleTypeName() const override { return "Scroller"; }

protected:
    void onDragStep() override;
    void onThrowStarted() override;

private:
    double horizontalUpper() const;
    double verticalUpper() const;

    bool m_overhsootEnabled = true;
};

} // namespace mobile

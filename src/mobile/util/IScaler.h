#pragma once

#include "platform/core/EventDispatcher.h"

namespace mobile {

/// Screen metrics against the 800 x 480, 160-dpi design canvas: screens, skins and pads multiply
/// their sizes by these ratios. The ratios are fixed once at start-up ("ratioChange");
/// width, height and applicationDPI follow the application live.
class IScaler : public platform::EventDispatcher {
public:
    static constexpr const char* RATIO_CHANGE = "ratioChange";

    virtual double ratioX() const = 0;
    virtual double ratioY() const = 0;
    virtual double ratioMax() const = 0;
    virtual double ratioMin() const = 0;
    virtual double maxSize() const = 0;
    virtual double ratioDPI() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double diagonalInches() const = 0;
    virtual double applicationDPI() const = 0;
};

} // namespace mobile

#pragma once

#include "mobile/components/buttons/ImageButtonSkin.h"

#include <string>

namespace gorvix {

/// The base of the plain arrow buttons: one picture in every state (a press shows no change,
/// though it still clicks), kept at its natural size and centred in a 64 x 64 box that takes
/// touches everywhere, whatever the button's size.
class ArrowButtonSkin : public mobile::ImageButtonSkin {
public:
    static constexpr double NOMINAL_SIZE = 64;
    static constexpr double NOMINAL_WIDTH = NOMINAL_SIZE;
    static constexpr double NOMINAL_HEIGHT = NOMINAL_SIZE;

    /// Where a picture of that natural size lies in the box.
    static platform::Point picturePosition(double pictureWidth, double pictureHeight);

protected:
    explicit ArrowButtonSkin(const std::string& image);

    platform::ClassFactory getBorderClassForCurrentState() const override;
    void layoutBorder(double width, double height) override;
};

} // namespace gorvix

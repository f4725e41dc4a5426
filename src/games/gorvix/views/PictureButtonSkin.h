#pragma once

#include "platform/ui/Skin.h"

#include <memory>

namespace platform {
class Bitmap;
class Texture;
} // namespace platform

namespace gorvix {

/// A button's look from two pictures: one for "up" (and every other state), one while pressed.
/// The button is as big as its picture times `scale`.
class PictureButtonSkin : public platform::Skin {
public:
    PictureButtonSkin(std::shared_ptr<platform::Texture> up,
                      std::shared_ptr<platform::Texture> down, double scale = 1);

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void commitCurrentState() override;

private:
    std::shared_ptr<platform::Texture> m_up;
    std::shared_ptr<platform::Texture> m_down;
    double m_scale;
    platform::Bitmap* m_picture = nullptr;
};

} // namespace gorvix

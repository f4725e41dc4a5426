/*
 * Shows one bitmap whose texture is swapped with the button's state and stretched to whatever size
 * the layout gives it.
 */
#include "games/gorvix/views/PictureButtonSkin.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

namespace gorvix {

// Without a pressed picture the "up" one serves for both. m_down reads m_up here, so m_up must
// stay declared before it.
PictureButtonSkin::PictureButtonSkin(std::shared_ptr<platform::Texture> up,
                                     std::shared_ptr<platform::Texture> down, double scale)
    : m_up(std::move(up)), m_down(down ? std::move(down) : m_up), m_scale(scale) {}

void PictureButtonSkin::createChildren() {
    m_picture = addChild(std::make_unique<platform::Bitmap>(m_up, true));
}

// A picture 200 wide with a scale of 0.5 asks for a width of 100; without a picture no size is
// set.
void PictureButtonSkin::measure() {
    if (m_up)
        setMeasuredSize(m_up->width() * m_scale, m_up->height() * m_scale);
}

void PictureButtonSkin::updateDisplayList(double width, double height) {
    if (!m_picture || !m_picture->texture())
        return;
    m_picture->setScaleX(width / m_picture->texture()->width());
    m_picture->setScaleY(height / m_picture->texture()->height());
}

// A state may be committed before createChildren, when there is no bitmap yet. The two pictures
// can differ in size, so the stretch has to be worked out again after a swap.
void PictureButtonSkin::commitCurrentState() {
    if (m_picture)
        m_picture->setTexture(currentState() == "down" ? m_down : m_up);
    invalidateDisplayList();
}

} // namespace gorvix

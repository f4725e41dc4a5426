/*
 * Lets a bitmap be made from a name alone and fill itself on joining a stage, where a UI context
 * can be reached. A failed lookup leaves it empty, and it is tried again the next time it is
 * added.
 */
#include "mobile/lib/Picture.h"

#include "platform/ui/UIContext.h"

namespace mobile {

Picture::Picture(std::string pictureName)
    : Bitmap(nullptr, true), m_pictureName(std::move(pictureName)) {
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { resolve(); });
}

void Picture::resolve() {
    // Once found, the picture is kept: a second pass would divide the scale by the density again
    // and shrink it.
    if (texture())
        return;
    platform::UIContext* ui = platform::UIContext::of(this);
    if (!ui)
        return;
    platform::UIContext::Picture found = ui->picture(m_pictureName);
    if (!found.texture)
        return;
    m_density = found.density > 0 ? found.density : 1;
    setTexture(std::move(found.texture));
    // Divides whatever scale was set before: at density 2 a scale of 1 becomes 0.5, so 100 pixels
    // span 50 units.
    setScaleX(scaleX() / m_density);
    setScaleY(scaleY() / m_density);
}

platform::ClassFactory Picture::pictureClass(const std::string& pictureName) {
    return {pictureName, [pictureName]() -> std::unique_ptr<platform::DisplayObject> {
                return std::make_unique<Picture>(pictureName);
            }};
}

} // namespace mobile

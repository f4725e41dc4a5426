/*
 * Keeps all layers in one child group that is sized to the skin at each display update. Every add
 * call puts its layer above the earlier ones, so a subclass sets the depth by the order of its
 * calls.
 */
#include "games/gorvix/views/skins/LayeredSkin.h"

#include "platform/ui/Image.h"

namespace gorvix {

LayeredSkin::LayeredSkin() {
    m_layers = addChild(std::make_unique<platform::Group>());
    m_layers->setMeasuredMinSize(0, 0);
}

LayeredSkin::~LayeredSkin() = default;

platform::Image* LayeredSkin::addBackground(const std::string& picture) {
    auto* image = addLayer(std::make_unique<platform::Image>());
    image->setSource(picture);
    image->setScaleMode(platform::Image::ScaleMode::Zoom);
    image->setPercentWidth(100);
    image->setPercentHeight(100);
    return image;
}

// Until this runs contentGroup() is null; the part name registered here is the one views look for.
platform::Group* LayeredSkin::addContentGroup() {
    m_contentGroup = addLayer(std::make_unique<platform::Group>());
    m_contentGroup->setName("contentGroup");
    m_contentGroup->setPercentWidth(100);
    m_contentGroup->setPercentHeight(100);
    registerPart("contentGroup", m_contentGroup);
    return m_contentGroup;
}

void LayeredSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    m_layers->setLayoutBoundsSize(width, height);
    m_layers->setPosition(0, 0);
}

} // namespace gorvix

/*
 * Reads the picture and padding styles at each layout, so a changed style shows at the next pass.
 * The picture is remade only when its class name changes or none is there yet, and its natural
 * size plus padding becomes the skin's explicit size. Styles come from the host, or from the skin
 * itself while it has no host.
 */
#include "mobile/components/skins/BackgroundSkin.h"

#include "mobile/lib/Picture.h"
#include "platform/ui/SkinnableContainer.h"

#include <cmath>

namespace mobile {

platform::ClassFactory BackgroundSkin::imageClass(const platform::StyleValue& value) {
    if (auto* name = std::get_if<std::string>(&value))
        return name->empty() ? platform::ClassFactory{} : Picture::pictureClass(*name);
    return platform::styleClass(value);
}

double BackgroundSkin::padding(const platform::StyleValue& value) {
    double p = platform::styleNumber(value, 0);
    // Infinity and NaN are numbers to the style but would spoil the layout sums, so they count as
    // 0 too.
    return std::isfinite(p) ? p : 0;
}

platform::StyleValue BackgroundSkin::hostStyle(const std::string& key) const {
    if (platform::SkinnableComponent* host = hostComponent())
        return host->getStyle(key);
    return getStyle(key);
}

void BackgroundSkin::setHostComponent(platform::SkinnableComponent* host) {
    Skin::setHostComponent(host);
    // The group is made once, for the first container host, and kept if the host changes later.
    if (m_contentGroup || !dynamic_cast<platform::SkinnableContainer*>(host))
        return;
    m_contentGroup = addChild(std::make_unique<platform::Group>());
    m_contentGroup->setMeasuredMinSize(0, 0);
    registerPart("contentGroup", m_contentGroup);
}

void BackgroundSkin::measure() {
    Skin::measure();
    // The content alone decides the measured size, replacing what the base class measured.
    if (m_contentGroup)
        setMeasuredSize(m_contentGroup->getExplicitOrMeasuredWidth(),
                        m_contentGroup->getExplicitOrMeasuredHeight());
}

void BackgroundSkin::commitCurrentState() {
    setAlpha(currentState().find("disabled") != std::string::npos ? 0.5 : 1.0);
}

void BackgroundSkin::replacePicture(platform::ClassFactory wanted) {
    if (m_picture) {
        removeChild(m_picture);
        m_picture = nullptr;
    }
    // The name is stored even if no picture can be made; updateDisplayList then tries again at
    // each pass because m_picture is null.
    m_pictureClass = std::move(wanted);
    if (!m_pictureClass)
        return;
    std::unique_ptr<platform::DisplayObject> made = m_pictureClass.create();
    if (!made)
        return;
    // Added before it is measured: a picture finds its pixels once it is on the stage.
    m_picture = addChildAt(std::move(made), 0);
    // Uses the same rounding as the inset in updateDisplayList, so a skin laid out at this size
    // shows the picture unstretched: width 100 with padding 4.5 gives 108, and 108 - 8 is 100
    // again.
    double pad = 2 * std::trunc(padding(hostStyle("skinPadding")));
    setExplicitWidth(m_picture->width() + pad);
    setExplicitHeight(m_picture->height() + pad);
}

void BackgroundSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    if (m_contentGroup) {
        m_contentGroup->setLayoutBoundsSize(width, height);
        m_contentGroup->setPosition(0, 0);
    }
    platform::ClassFactory wanted = imageClass(hostStyle("skinImage"));
    if (wanted.name != m_pictureClass.name || (wanted && !m_picture))
        replacePicture(std::move(wanted));
    if (!m_picture)
        return;
    // Without a real size the padding is dropped, otherwise the picture's width or height would go
    // negative.
    double p = width > 0 && height > 0 ? padding(hostStyle("skinPadding")) : 0;
    double inset = 2 * std::trunc(p);
    // The position keeps the fraction while the inset does not: padding 4.5 in a width of 50 puts
    // a picture 42 wide at 4.5.
    m_picture->setPosition(p, p);
    m_picture->setWidth(width - inset);
    m_picture->setHeight(height - inset);
}

} // namespace mobile

/*
 * Lays a stretched picture behind a content group that alone decides the badge's size.
 * createChildren() must run before measuring or layout, as both use the child pointers unchecked.
 */
#include "games/gorvix/skins/TotalScoreSkin.h"

#include "mobile/lib/Picture.h"

namespace gorvix {

TotalScoreSkin::TotalScoreSkin() {
    addState("normal");
    addState("disabled");
    setCurrentState("disabled");
}

void TotalScoreSkin::createChildren() {
    Skin::createChildren();
    // Added first so that it lies behind the content.
    m_background = addChild(mobile::Picture::pictureClass("ScoreBackground").create());
    m_contentGroup = addChild(std::make_unique<platform::Group>());
    registerPart("contentGroup", m_contentGroup);
}

void TotalScoreSkin::measure() {
    // The background is left out, so the picture's own size never enlarges the badge.
    setMeasuredSize(m_contentGroup->getExplicitOrMeasuredWidth(),
                    m_contentGroup->getExplicitOrMeasuredHeight());
    setMeasuredMinSize(m_contentGroup->measuredMinWidth(), m_contentGroup->measuredMinHeight());
}

void TotalScoreSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    m_background->setPosition(0, 0);
    m_background->setWidth(width);
    m_background->setHeight(height);
    m_contentGroup->setLayoutBoundsSize(width, height);
    m_contentGroup->setPosition(0, 0);
}

} // namespace gorvix

/*
 * Builds the picture and the row of three groups once, in the constructor, and registers the
 * groups as skin parts. A derived skin passes its own height and padding to measureBar() and
 * layoutBar() from its measuring and layout steps.
 */
#include "platform/ui/BarSkin.h"

#include "platform/ui/Image.h"

#include <algorithm>

namespace platform {

BarSkin::BarSkin(const std::string& picture) {
    // Added before the row so that it is drawn beneath it.
    m_background = addChild(std::make_unique<Image>());
    m_background->setSource(picture);
    m_background->setScaleMode(Image::ScaleMode::Stretch);
    m_row = addChild(std::make_unique<HGroup>());
    m_row->horizontalLayout().verticalAlign = Align::Center;
    m_navigation = m_row->addElement(std::make_unique<HGroup>());
    m_navigation->setName("navigationGroup");
    m_title = m_row->addElement(std::make_unique<HGroup>());
    m_title->setName("titleGroup");
    // The only group with a percent width, so it absorbs what the other two leave.
    m_title->setPercentWidth(100);
    m_title->horizontalLayout().horizontalAlign = Align::Center;
    m_title->horizontalLayout().verticalAlign = Align::Center;
    m_action = m_row->addElement(std::make_unique<HGroup>());
    m_action->setName("actionGroup");
    m_action->horizontalLayout().verticalAlign = Align::Center;
    registerPart("navigationGroup", m_navigation);
    registerPart("titleGroup", m_title);
    registerPart("actionGroup", m_action);
    // The states are declared before the first of them is entered.
    for (const char* state : STATES)
        addState(state);
    setCurrentState(STATES[0]);
}

void BarSkin::measureBar(double height) {
    // The base runs first, so the size set after it is the one that counts.
    Skin::measure();
    setMeasuredSize(m_row->getExplicitOrMeasuredWidth(),
                    std::max(height, m_row->getExplicitOrMeasuredHeight()));
}

void BarSkin::layoutBar(double width, double height, double padding) {
    Skin::updateDisplayList(width, height);
    m_background->setLayoutBoundsSize(width, height);
    m_background->setPosition(0, 0);
    // Padding also separates the groups: a padding of 10 takes 40 of the width, 10 at each end and
    // 10 in each of the two gaps.
    m_row->horizontalLayout().gap = padding;
    m_row->horizontalLayout().paddingLeft = padding;
    m_row->horizontalLayout().paddingRight = padding;
    m_row->setLayoutBoundsSize(width, height);
    m_row->setPosition(0, 0);
}

} // namespace platform

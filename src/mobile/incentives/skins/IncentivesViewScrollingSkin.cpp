/*
 * Gives a container one content group that fills the skin, and sets a centred vertical layout on
 * the container itself. The skin measures exactly as large as that group, so the column grows with
 * its content.
 */
#include "mobile/incentives/skins/IncentivesViewScrollingSkin.h"

#include "platform/ui/Layouts.h"
#include "platform/ui/SkinnableContainer.h"

namespace mobile {

IncentivesViewScrollingSkin::IncentivesViewScrollingSkin() {
    m_content = addChild(std::make_unique<platform::Group>());
    m_content->setName("contentGroup");
    // Registered under the part name so that the host can find the group its content goes into.
    registerPart("contentGroup", m_content);
}

void IncentivesViewScrollingSkin::setHostComponent(platform::SkinnableComponent* host) {
    Skin::setHostComponent(host);
    // Any other kind of host is accepted but gets no layout from here.
    if (auto* container = dynamic_cast<platform::SkinnableContainer*>(host)) {
        auto column = std::make_unique<platform::VerticalLayout>();
        column->horizontalAlign = platform::Align::Center;
        column->gap = GAP;
        container->setLayout(std::move(column));
    }
}

void IncentivesViewScrollingSkin::measure() {
    Skin::measure();
    setMeasuredSize(m_content->getExplicitOrMeasuredWidth(),
                    m_content->getExplicitOrMeasuredHeight());
}

void IncentivesViewScrollingSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    m_content->setLayoutBoundsSize(width, height);
    m_content->setPosition(0, 0);
}

} // namespace mobile

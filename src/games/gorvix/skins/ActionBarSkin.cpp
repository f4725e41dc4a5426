#include "games/gorvix/skins/ActionBarSkin.h"

#include "mobile/util/IScaler.h"
#include "platform/inject/Injector.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace gorvix {

ActionBarSkin::ActionBarSkin() {
    setIncludeInLayout(false);
    m_background = addChild(std::make_unique<platform::Image>());
    m_background->setSource(std::string("ActionBarBackground"));
    m_background->setScaleMode(platform::Image::ScaleMode::Stretch);
    m_row = addChild(std::make_unique<platform::HGroup>());
    m_row->horizontalLayout().verticalAlign = platform::Align::Center;
    m_navigation = m_row->addElement(std::make_unique<platform::HGroup>());
    m_navigation->setName("navigationGroup");
    m_title = m_row->addElement(std::make_unique<platform::HGroup>());
    m_title->setName("titleGroup");
    m_title->setPercentWidth(100);
    m_title->horizontalLayout().horizontalAlign = platform::Align::Center;
    m_action = m_row->addElement(std::make_unique<platform::HGroup>());
    m_action->setName("actionGroup");
    registerPart("navigationGroup", m_navigation);
    registerPart("titleGroup", m_title);
    registerPart("actionGroup", m_action);
    for (const char* state : STATES)
        addState(state);
    setCurrentState(STATES[0]);
}

void ActionBarSkin::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
}

void ActionBarSkin::measure() {
    Skin::measure();
    const double ratio = m_scaler ? m_scaler->ratioMin() : 1;
    setMeasuredSize(m_row->getExplicitOrMeasuredWidth(),
                    std::max(HEIGHT * ratio, m_row->getExplicitOrMeasuredHeight()));
}

void ActionBarSkin::updateDisplayList(double width, double height) {
    Skin::updateDisplayList(width, height);
    m_background->setLayoutBoundsSize(width, height);
    m_background->setPosition(0, 0);
    const double pad = 6 * (m_scaler ? m_scaler->ratioMin() : 1);
    m_row->horizontalLayout().gap = pad;
    m_row->horizontalLayout().paddingLeft = pad;
    m_row->horizontalLayout().paddingRight = pad;
    m_row->setLayoutBoundsSize(width, height);
    m_row->setPosition(0, 0);
}

} // namespace gorvix

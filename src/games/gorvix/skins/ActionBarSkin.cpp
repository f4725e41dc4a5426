/*
 * Sizes the action bar by the screen ratio and leaves the arranging of its parts to BarSkin; at
 * ratio 1.5 the bar measures 84 high and passes 9 to layoutBar().
 */
#include "games/gorvix/skins/ActionBarSkin.h"

#include "mobile/util/IScaler.h"
#include "platform/inject/Injector.h"

namespace gorvix {

ActionBarSkin::ActionBarSkin() : BarSkin("ActionBarBackground") {
    setIncludeInLayout(false);
}

void ActionBarSkin::inject(platform::Injector& injector) {
    m_scaler = &injector.get<mobile::IScaler>();
}

double ActionBarSkin::ratio() const {
    // Before injection there is no scaler, and design sizes apply unscaled.
    return m_scaler ? m_scaler->ratioMin() : 1;
}

void ActionBarSkin::measure() {
    measureBar(HEIGHT * ratio());
}

void ActionBarSkin::updateDisplayList(double width, double height) {
    layoutBar(width, height, 6 * ratio());
}

} // namespace gorvix

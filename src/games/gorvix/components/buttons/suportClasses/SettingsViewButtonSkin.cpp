/*
 * Turns the two picture names a subclass supplies into picture classes for the up and down
 * borders.
 */
#include "games/gorvix/components/buttons/suportClasses/SettingsViewButtonSkin.h"

#include "mobile/lib/Picture.h"

namespace gorvix {

SettingsViewButtonSkin::SettingsViewButtonSkin(const std::string& up, const std::string& down) {
    setUpBorderSkin(mobile::Picture::pictureClass(up));
    setDownBorderSkin(mobile::Picture::pictureClass(down));
}

} // namespace gorvix

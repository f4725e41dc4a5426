/*
 * Turns two picture names into factories for the up and down states; building the factories looks
 * up no texture.
 */
#include "mobile/incentives/skins/base/ImageButtonSkin.h"

#include "mobile/lib/Picture.h"

namespace mobile::incentives {

ImageButtonSkin::ImageButtonSkin(const std::string& upPicture, const std::string& downPicture) {
    setUpBorderSkin(Picture::pictureClass(upPicture));
    setDownBorderSkin(Picture::pictureClass(downPicture));
}

} // namespace mobile::incentives

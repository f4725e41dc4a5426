/*
 * Draws a button from pictures that the host names in its styles. State changes set the alpha and
 * ask for a redraw; measuring and drawing both look their picture up through pictureFor(), so a
 * changed style is picked up on the next pass.
 */
#include "games/gorvix/skins/PictureButtonSkin.h"

#include "games/gorvix/data/SoundMap.h"
#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/display/Texture.h"
#include "platform/ui/SkinnableComponent.h"

namespace gorvix {

using namespace platform;

UIContext::Picture PictureButtonSkin::pictureFor(const std::string& styleKey) {
    UIContext* ctx = context();
    // Without a context, a host or a style value the result has no texture, which callers must
    // check.
    if (!ctx || !hostComponent())
        return {};
    std::string id = hostComponent()->getStyleString(styleKey);
    if (id.empty())
        return {};
    return ctx->picture(id);
}

void PictureButtonSkin::commitCurrentState() {
    setAlpha(currentState() == "disabled" ? 0.5 : 1);
    invalidateDisplayList();
    if (currentState() == "down")
        dispatchEvent(mobile::SoundEvent(mobile::SoundEvent::CLICK_SOUND, SoundMap::click, true));
}

void PictureButtonSkin::measure() {
    UIContext::Picture up = pictureFor("up");
    if (!up.texture) {
        setMeasuredSize(0, 0);
        return;
    }
    // Pixels over density give layout units: 120 pixels at density 2 measure 60.
    setMeasuredSize(up.texture->width() / up.density, up.texture->height() / up.density);
}

void PictureButtonSkin::updateDisplayList(double width, double height) {
    graphics().clear();
    const char* key = currentState() == "down" ? "down" : "up";
    UIContext::Picture p = pictureFor(key);
    // A button with no usable down picture keeps its up picture while pressed; key changes too, so
    // m_shownId names the picture really used.
    if (!p.texture && std::string(key) == "down")
        p = pictureFor(key = "up");
    m_shownId = hostComponent() ? hostComponent()->getStyleString(key) : std::string();
    if (!p.texture || width <= 0 || height <= 0)
        return;
    graphics().drawBitmapRect(p.texture, p.texture->bounds(), {0, 0, width, height}, true);
}

} // namespace gorvix

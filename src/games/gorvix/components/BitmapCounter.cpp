#include "games/gorvix/components/BitmapCounter.h"

#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/display/Texture.h"

namespace gorvix {

BitmapCounter::~BitmapCounter() {
    // The tint is in a shared font: a counter that goes away must not leave it red.
    resetBitmapData();
}

void BitmapCounter::setAlertUnder(std::int32_t alertUnder) {
    setProperty(m_alertUnder, alertUnder, ALERT_UNDER_CHANGE);
}

platform::ColorTransform BitmapCounter::alertColorTransform() {
    platform::ColorTransform red;
    red.redMultiplier = 1;
    red.greenMultiplier = 0;
    red.blueMultiplier = 0;
    red.alphaMultiplier = 1;
    return red;
}

std::string BitmapCounter::textFromValue(std::int32_t value) const {
    return ":" + std::to_string(value);
}

void BitmapCounter::resetBitmapData() {
    if (!m_saved)
        return;
    // Written back onto the picture it was read from, even if the font changed meanwhile.
    if (m_tinted && !m_tinted->disposed() &&
        m_saved->size() == std::size_t(m_tinted->width()) * std::size_t(m_tinted->height()))
        m_tinted->setPixels(*m_saved);
    m_saved.reset();
    m_tinted.reset();
}

void BitmapCounter::startAlert() {
    const std::shared_ptr<platform::Texture> atlas = data() ? data()->bitmapData() : nullptr;
    if (!atlas || atlas->disposed())
        return;
    m_saved = atlas->getPixels();
    m_tinted = atlas;
    atlas->applyColorTransform(alertColorTransform());
}

void BitmapCounter::renderText() {
    if (m_alertUnder > 0) {
        if (alert() && value() > m_alertUnder)
            resetBitmapData();
        else if (!alert() && value() > 0 && value() <= m_alertUnder)
            startAlert();
    } else if (alert()) {
        resetBitmapData();
    }
    BitmapNumericText::renderText();
}

} // namespace gorvix

/*
 * Turns an integer into a string for BitmapText::setText(), which does the drawing side and
 * returns early when the string is unchanged.
 */
#include "mobile/components/spriteSheet/BitmapNumericText.h"

namespace mobile {

void BitmapNumericText::setValue(std::int32_t value) {
    m_value = value;
    setText(textFromValue(value));
}

void BitmapNumericText::setFormatter(Formatter formatter) {
    m_formatter = std::move(formatter);
    dispatchEvent(platform::Event(FORMATTER_CHANGE));
}

std::string BitmapNumericText::textFromValue(std::int32_t value) const {
    return m_formatter ? m_formatter(value) : std::to_string(value);
}

} // namespace mobile

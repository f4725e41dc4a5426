/*
 * Stores presentation texts through one shared helper that filters out unchanged values.
 */
#include "games/gorvix/data/PresentationData.h"

namespace gorvix {

void PresentationData::setSound(const std::string& sound) {
    changeText(m_sound, sound, SOUND_CHANGE);
}

void PresentationData::setBackground(const std::string& background) {
    changeText(m_background, background, BACKGROUND_CHANGE);
}

void PresentationData::changeText(std::string& field, const std::string& value, const char* type) {
    if (field == value)
        return;
    // Set before the event goes out, so listeners read the new value.
    field = value;
    dispatchEvent(platform::Event(type));
}

} // namespace gorvix

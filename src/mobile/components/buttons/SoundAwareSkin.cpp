/*
 * Turns the kinds of value a sound style can hold into one payload and sends it as an event. Each
 * state commit on the stage ends in a hook where subclasses can ask for a sound.
 */
#include "mobile/components/buttons/SoundAwareSkin.h"

namespace mobile {

namespace {
bool empty(const SoundPayload& p) {
    if (auto* asset = std::get_if<SoundAsset>(&p))
        return asset->empty();
    if (auto* list = std::get_if<std::vector<SoundAsset>>(&p))
        return list->empty();
    // Reached only by a text payload; std::get throws for another alternative, so a new kind needs
    // its own branch above.
    return std::get<std::string>(p).empty();
}
} // namespace

std::optional<SoundPayload> SoundAwareSkin::soundFromStyle(const platform::StyleValue& value) {
    std::optional<SoundPayload> payload;
    if (auto* name = std::get_if<std::string>(&value))
        payload = *name;
    else if (auto* p = platform::styleAny<SoundPayload>(value))
        payload = *p;
    else if (auto* asset = platform::styleAny<SoundAsset>(value))
        payload = *asset;
    else if (auto* list = platform::styleAny<std::vector<SoundAsset>>(value))
        payload = *list;
    // Empty payloads become no payload, so commitSound needs a single test.
    if (payload && empty(*payload))
        payload.reset();
    return payload;
}

void SoundAwareSkin::commitSound(const platform::StyleValue& sound) {
    if (auto payload = soundFromStyle(sound))
        dispatchEvent(SoundEvent(SoundEvent::CLICK_SOUND, std::move(*payload), true));
}

void SoundAwareSkin::commitCurrentState() {
    platform::Skin::commitCurrentState();
    if (isOnStage())
        commitCurrentState_setupSound();
}

} // namespace mobile

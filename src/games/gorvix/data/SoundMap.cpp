/*
 * Resolves names, ambience keys and request payloads to catalogue entries by searching the
 * constant tables in order; a miss gives a default-constructed asset instead of an error.
 */
#include "games/gorvix/data/SoundMap.h"

#include "platform/core/Random.h"

#include <algorithm>

namespace gorvix {

SoundMap::SoundAsset SoundMap::getSound(std::string_view name) {
    for (const SoundAsset& sound : SOUNDS)
        if (sound.name() == name)
            return sound;
    return {};
}

SoundMap::SoundAsset SoundMap::getBackgroundSound(std::string_view key) {
    for (const auto& [name, sound] : BK_SOUNDS)
        if (name == key)
            return sound;
    return {};
}

SoundMap::SoundAsset SoundMap::soundFromPayload(const mobile::SoundPayload& payload,
                                                platform::IRandom& random) {
    if (const auto* sound = std::get_if<SoundAsset>(&payload))
        return *sound;
    if (const auto* sounds = std::get_if<std::vector<SoundAsset>>(&payload)) {
        if (sounds->empty())
            return {};
        // An integer draw: a real draw scaled by the length can round up onto the length itself.
        int count = static_cast<int>(sounds->size());
        // The clamp keeps the index inside the list whatever the random source returns; with 9
        // barks it stays within 0 to 8.
        int index = std::clamp(random.nextInt(count), 0, count - 1);
        return (*sounds)[static_cast<std::size_t>(index)];
    }
    // std::get throws if the payload holds anything but a string here.
    return getSound(std::get<std::string>(payload));
}

} // namespace gorvix

#pragma once

#include "mobile/gameEngines/sound/SoundAsset.h"
#include "platform/core/Event.h"

#include <string>
#include <variant>
#include <vector>

namespace mobile {

/// What a sound request names: one sound, a list to pick one from at random, or a catalogue name.
using SoundPayload = std::variant<SoundAsset, std::vector<SoundAsset>, std::string>;

/// A request from a screen, popup or button skin to play a sound without holding the sound
/// player; the application shell plays it. It cannot be cancelled.
class SoundEvent : public platform::Event {
public:
    static constexpr const char* PLAY_SOUND = "playSound";
    static constexpr const char* CLICK_SOUND = "clickSound";

    SoundEvent(std::string type, SoundPayload sound, bool bubbles = false)
        : platform::Event(std::move(type), bubbles, false), m_sound(std::move(sound)) {}

    const SoundPayload& sound() const { return m_sound; }

private:
    SoundPayload m_sound;
};

} // namespace mobile

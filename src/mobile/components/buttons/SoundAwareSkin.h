#pragma once

#include "mobile/gameEngines/sound/SoundEvent.h"
#include "platform/ui/Skin.h"

#include <optional>

namespace mobile {

/// A skin that asks for sounds without holding the sound player: it sends a bubbling
/// "clickSound" request that the application plays. Subclasses hook in after each state commit
/// made while the skin is on the stage.
class SoundAwareSkin : public platform::Skin {
public:
    /// Sends a bubbling "clickSound" request when `sound` names something; an absent or empty
    /// value sends nothing.
    void commitSound(const platform::StyleValue& sound);

    /// What a `clickSound` style value asks for: a catalogue name (a text), or a SoundAsset,
    /// a list of them or a SoundPayload carried in the style. Nothing for none or empty.
    static std::optional<SoundPayload> soundFromStyle(const platform::StyleValue& value);

    std::string styleTypeName() const override { return "SoundAwareSkin"; }

protected:
    void commitCurrentState() override;
    /// Runs after each commit of the current state while the skin is on the stage.
    virtual void commitCurrentState_setupSound() {}
};

} // namespace mobile

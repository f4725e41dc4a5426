#pragma once

#include "mobile/components/buttons/SoundAwareSkin.h"

namespace mobile {

/// The shared behaviour of the game's button skins: the host's `clickSound` when the button
/// goes down (one press, one sound; a button off the stage is silent), half opacity while the
/// button is disabled, and no size of its own, since the screens' layouts size the buttons.
class BaseButtonSkin : public SoundAwareSkin {
public:
    static constexpr double DISABLED_ALPHA = 0.5;

    void setCurrentState(const std::string& name) override;

    std::string styleTypeName() const override { return "BaseButtonSkin"; }

protected:
    void commitProperties() override;
    void measure() override;
    void commitCurrentState_setupSound() override;

private:
    bool m_stateAssigned = false;
    bool m_disabledLookChanged = false;
};

} // namespace mobile

#pragma once

#include "platform/ui/Skin.h"
#include "platform/ui/UIContext.h"

#include <string>

namespace gorvix {

/// A button look made of two pictures named by the host's styles "up" and "down" (picture
/// classes or paths): the down picture while pressed, the up one otherwise, stretched to the
/// button; half transparent while disabled; measures to the up picture's natural size. A
/// press asks for the click sound with a bubbling "clickSound". The screens' style sheet hands
/// it to every picture button that has no skin of its own.
class PictureButtonSkin : public platform::Skin {
public:
    /// The picture shown now (for tests and snapshots).
    const std::string& shownPicture() const { return m_shownId; }

protected:
    void commitCurrentState() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    platform::UIContext::Picture pictureFor(const std::string& styleKey);

    std::string m_shownId;
};

} // namespace gorvix
